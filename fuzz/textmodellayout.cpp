/*
 * Turns the model held in global variables into the text of a model file, without changing any of
 * them. The groups follow one another in a fixed order, each under its heading line, and a count
 * is written before the entries it announces. A small line builder formats the values to fixed
 * widths and gathers the text, which is handed over at the end.
 */
#include "textmodellayout.h"

#include <initializer_list>
#include <string_view>

#include "model/inputpara.h"
#include "toolkit/base/numberformat.h"

namespace {

// Lines ended by CR LF; a value that does not fit its field is written as the formatter gives it,
// in asterisks, which the reader refuses.
class Layout {
public:
    void line(std::string_view text) { out_.append(text).append("\r\n"); }
    void integer(int value, int width) { line(field(value, width)); }
    void real(double value) { line(field(value)); }
    // Joins the values on one line with nothing between them: each takes 24 characters, so three
    // make a line of 72.
    void reals(std::initializer_list<double> values) {
        std::string s;
        for (double v : values) s += field(v);
        line(s);
    }
    static std::string field(int value, int width) {
        // The width goes into the format: 10 in width 3 gives " 10", while 1000 gives "***".
        return vl::formatInteger(value, "(I" + std::to_string(width) + ")").value_or(std::string(width, '*'));
    }
    static std::string field(double value) { return vl::formatReal(value, "(ES24.14)").value_or(std::string(24, '*')); }
    std::string& text() { return out_; }

private:
    std::string out_;
};

}  // namespace

std::string textModelLayout() {
    Layout w;
    w.line("Tarnwik 2013");
    w.line("Title");
    for (const std::string& t : {PROJECTTITLE.trimmed(), JOBNUMBER.trimmed(), DESIGNENGINEER.trimmed(),
                                 CLIENTNAME.trimmed(), PROJECTDATE.trimmed(), PROJECTDESCRIPTION.trimmed()})
        w.line(t);

    w.line("Option");
    w.integer(NLOAD, 3);
    w.integer(NSTEP, 3);
    w.real(MAXDISP);
    w.real(TOL);
    w.real(STINC);
    w.integer(NE, 3);
    w.integer(UNITTYPE, 1);

    w.line("Pile");
    w.integer(PILEN, 3);
    w.integer(PILESECNUM, 3);
    for (int s = 1; s <= PILESECNUM; ++s) {
        w.integer(PTSECTION(s), 2);
        w.integer(STSECTION(s), 2);
        for (double v : {PILEDXSECTION(s), PILEIXXSECTION(s), PILEESECTION(s), P1SECTION(s), P2SECTION(s),
                         P3SECTION(s), P4SECTION(s)})
            w.real(v);
    }
    for (int i = 1; i <= PILEN; ++i) {
        // One digit wide, so a pile on section 10 or above comes out as an asterisk.
        w.integer(PILETYPEG(i), 1);
        for (double v : {PILEXG(i), PILEZG(i), PILEALPHAG(i), PILEBETAG(i), PILELG(i)}) w.real(v);
    }
    w.real(PILETOPRL);

    w.line("Soil");
    w.integer(LAYERNO, 2);
    for (int l = 1; l <= LAYERNO; ++l) {
        w.line(LAYERNAME(l).trimmed());
        w.integer(WATERTABLE(l), 2);
        w.real(LAYERTHK(l));
        w.integer(LAYERTYPE(l), 2);
        std::string reals;
        for (int r = 1; r <= PYPARAROWS; ++r) reals += Layout::field(PYPARA(r, l));
        w.line(reals);
    }

    w.line("Load");
    w.integer(DEFAULTCYCLELOADING, 1);
    // The line is left out altogether when the code above is 1, so the next line is then the
    // loads.
    if (DEFAULTCYCLELOADING != 1) w.integer(CYCLELOADNUMBER, 5);
    w.reals({LOADVER, LOADHOR, LOADBM});
    w.integer(DEFAULTDISTRIBUTEDLOAD, 2);
    if (DEFAULTDISTRIBUTEDLOAD != 1) {
        w.integer(DISTRILOADNUM, 3);
        for (int k = 1; k <= DISTRILOADNUM; ++k) {
            const int n = DISTRILOADNODEARRAY(k);
            // The load arrays are indexed by the node a row names, not by the row: a row naming
            // node 12 takes entry 12. A node outside the arrays is still written, with three
            // zeros, so the rows keep matching their count.
            const bool held = n >= 1 && n <= MAXDISTRILOADROWS;
            w.line(Layout::field(n, 4) + Layout::field(held ? DISTRIHORLOADARRAY(n) : 0.0) +
                   Layout::field(held ? DISTRIBMARRAY(n) : 0.0) + Layout::field(held ? DISTRIDISPARRAY(n) : 0.0));
        }
    }
    w.integer(DEFAULTGROUPEFFECTS, 2);
    // No count of its own: one line for each layer counted under Soil.
    if (DEFAULTGROUPEFFECTS != 1)
        for (int l = 1; l <= LAYERNO; ++l) w.real(PMARRAY(l));

    w.line("GUI");
    for (int l = 1; l <= LAYERNO; ++l) {
        w.integer(LAYERCOLOR(l), 10);
        w.line(Layout::field(DEFAULTSTIFFNESS(l), 3) + Layout::field(DEFAULTSTRENGTH(l), 3) +
               Layout::field(DEFAULTPYPARA(l), 3));
    }
    w.integer(PYPLOTNODENUM, 3);
    for (int n = 1; n <= PYPLOTNODENUM; ++n) w.integer(PYPLOTNODE(n), 3);
    // The builder ends here, so its text is moved out; returning the reference alone would copy
    // it.
    return std::move(w.text());
}
