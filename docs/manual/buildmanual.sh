#!/bin/sh
# Builds the user manual (PDF) from its groff ms source: usage buildmanual.sh SOURCE OUTPUT.
# Two passes: the first finds the page of every heading, the second sets the contents in front
# of the body (the body's pages are numbered from 1 in both passes, so the pages found hold).
# The PDF is written beside its final name and renamed over it, so a failed run leaves no
# half-written manual.
set -eu
source=$1
output=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
render() {
    groff -Wbreak -k -t -ms -mpdf -Tpdf -P-pa4 -dcontents="$work/contents.ms" -I "$(dirname "$source")" "$source"
}
: > "$work/contents.ms"
render 2> "$work/headings" > /dev/null
grep '^contents ' "$work/headings" | sed 's/^contents //' > "$work/contents.ms"
render 2> "$work/warnings" > "$work/manual.pdf"
if [ -s "$work/warnings" ]; then
    grep -v '^contents ' "$work/warnings" >&2 || true
fi
mv -f "$work/manual.pdf" "$output"
