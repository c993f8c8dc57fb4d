// Our rich text: what the writer puts out reads back as the same runs, and the reader takes
// other writers' files and hostile ones without harm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/editor/rtfreader.h"
#include "toolkit/editor/rtfwriter.h"

namespace {

using plat::Alignment;
using plat::Paragraph;
using plat::TextRun;

// The defaults fill in face and size, because the round trip compares whole runs and an unset face
// or size would come back as the writer's default.
TextRun run(std::string text, std::string face = "Arial", double points = 10) {
    TextRun r;
    r.text = std::move(text);
    r.face = std::move(face);
    r.points = points;
    return r;
}

// Every face family, sizes, effects, colours, background, the alignments, bullets, protection,
// tabs and characters of two, three and four UTF-8 bytes.
std::vector<Paragraph> everything() {
    // Six paragraphs, of which five are filled: the comparison after reading also demands the
    // empty sixth, so a reader dropping a trailing empty paragraph fails.
    std::vector<Paragraph> p(6);
    // Braces and the backslash are RTF's own syntax, so the writer has to escape them for the text
    // to survive.
    TextRun bold = run("Bold {braces} \\ back", "Times New Roman", 14);
    bold.bold = true;
    // RTF counts sizes in half points, so 8.5 points is the whole number 17 in the file.
    TextRun italic = run("italic\tafter a tab", "Courier New", 8.5);
    italic.italic = true;
    italic.underline = true;
    TextRun brown = run("caf\xC3\xA9 \xE2\x82\xAC 5 \xE6\xBC\xA2\xF0\x9F\x98\x80");
    // Red is the lowest byte and green the next: 128 + 256 * 64 = 16512 is red 128, green 64, blue
    // 0.
    brown.colour = 128 + 256 * 64;
    brown.background = 0xFFFF00;
    TextRun locked = run("protected", "Symbol", 12);
    locked.protect = true;
    p[0].runs = {bold, italic};
    p[1].runs = {brown};
    p[1].alignment = Alignment::Centre;
    p[2].runs = {locked};
    p[2].alignment = Alignment::Right;
    p[3].runs = {run("first point")};
    p[3].bullet = true;
    p[4].runs = {run("justified")};
    p[4].alignment = Alignment::Justify;
    // p[5] is an empty last paragraph
    return p;
}

TEST(RichText, WhatIsWrittenReadsBackAsTheSameRunsFromASevenBitFile) {
    const std::vector<Paragraph> in = everything();
    const std::string file = writeRtf(in, {});
    EXPECT_EQ(file.rfind("{\\rtf1\\ansi\\ansicpg1252\\deff0", 0), 0u);
    // The cast matters where char is signed: bytes from 128 up would be negative there and pass
    // the comparison.
    for (char c : file) ASSERT_LT(static_cast<unsigned char>(c), 128u) << file;
    EXPECT_NE(file.find("\\u8364?"), std::string::npos);  // the euro sign
    // RTF writes a character's UTF-16 units as signed 16-bit numbers. U+1F600 is the pair D83D
    // DE00, 55357 and 56832; less 65536 they are -10179 and -8704. Each "?" is the fallback for
    // readers without Unicode.
    EXPECT_NE(file.find("\\u-10179?\\u-8704?"), std::string::npos);  // the face beyond the basic plane
    EXPECT_NE(file.find("\\fmodern\\fcharset0 Courier New;"), std::string::npos);
    EXPECT_NE(file.find("\\ftech\\fcharset2 Symbol;"), std::string::npos);
    const RtfReadResult back = readRtf(file);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.paragraphs, in);
}

TEST(RichText, RunsWithoutFaceOrSizeTakeTheDefaults) {
    // An empty face and a size of 0 mean "not set" to the writer.
    TextRun plain = run("plain", "", 0);
    const RtfReadResult back = readRtf(writeRtf({Paragraph{{plain}}}, {"Lucida Console", 9}));
    ASSERT_TRUE(back.ok);
    ASSERT_EQ(back.paragraphs.size(), 1u);
    EXPECT_EQ(back.paragraphs[0].runs, std::vector<TextRun>{run("plain", "Lucida Console", 9)});
}

// A file as another writer would make it: destinations we skip, a picture with binary data,
// code-page bytes, Unicode words under both fallback counts, nested groups, resets and breaks.
TEST(RichText, TheReaderTakesOtherWritersFiles) {
    // The four bytes after \bin4 and its space are {}\} and must be skipped by count: read as
    // syntax, they would upset the group nesting. The brace after them closes the picture.
    const std::string file =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}{\\f1\\froman Times;}}"
        "{\\colortbl ;\\red255\\green0\\blue0;}"
        "{\\stylesheet{\\s0 Normal;}}{\\info{\\author Somebody}}{\\*\\generator Writer 1.0;}"
        "{\\header header text}{\\*\\unknowndestination hidden}"
        "\\viewkind4\\uc1\\pard\\qc\\f0\\fs22 caf\\'e9 {\\b bold {\\i both}} back\\par "
        "\\pard{\\pict\\wmetafile8\\picw10 0123abcd\\bin4 {}\\}}\\uc1\\u8364?\\uc0\\u8364 x\\line "
        "\\cf1\\ulnone\\ul u\\ul0 v\\plain\\f1 w\\~\\bullet\\lquote\\rquote\\emdash\\tab\\unknownword z}";
    const RtfReadResult r = readRtf(file);
    ASSERT_TRUE(r.ok) << r.error;
    // Both \par and \line end a paragraph here; the third is the text left at the end of the file.
    ASSERT_EQ(r.paragraphs.size(), 3u);
    const auto texts = [](const Paragraph& p) {
        std::vector<std::string> t;
        for (const TextRun& run : p.runs) t.push_back(run.text);
        return t;
    };
    // Closing a group restores the format from before it, so " back" is a run of its own, neither
    // bold nor italic. The header, style and author texts must not turn up.
    EXPECT_EQ(texts(r.paragraphs[0]), (std::vector<std::string>{"caf\xC3\xA9 ", "bold ", "both", " back"}));
    EXPECT_EQ(r.paragraphs[0].alignment, Alignment::Centre);
    EXPECT_TRUE(r.paragraphs[0].runs[1].bold);
    EXPECT_TRUE(r.paragraphs[0].runs[2].bold && r.paragraphs[0].runs[2].italic);
    EXPECT_FALSE(r.paragraphs[0].runs[3].bold);
    EXPECT_EQ(r.paragraphs[0].runs[0].face, "Calibri");
    // \fs22 is in half points.
    EXPECT_EQ(r.paragraphs[0].runs[0].points, 11);
    // \uc0 has no fallback to skip: the "x" stays.
    EXPECT_EQ(texts(r.paragraphs[1]), std::vector<std::string>{"\xE2\x82\xAC\xE2\x82\xACx"});
    // \pard took back the centring of the paragraph before.
    EXPECT_EQ(r.paragraphs[1].alignment, Alignment::Left);
    ASSERT_EQ(r.paragraphs[2].runs.size(), 3u);
    EXPECT_EQ(r.paragraphs[2].runs[0].text, "u");
    EXPECT_TRUE(r.paragraphs[2].runs[0].underline);
    // \cf1 is the red entry, since the empty entry before the first semicolon is number 0.
    EXPECT_EQ(r.paragraphs[2].runs[0].colour, 255);
    EXPECT_EQ(r.paragraphs[2].runs[1].text, "v");
    EXPECT_FALSE(r.paragraphs[2].runs[1].underline);
    EXPECT_EQ(r.paragraphs[2].runs[2].text,
              "w\xC2\xA0\xE2\x80\xA2\xE2\x80\x98\xE2\x80\x99\xE2\x80\x94\tz");
    EXPECT_EQ(r.paragraphs[2].runs[2].colour, -1);  // \plain
    EXPECT_EQ(r.paragraphs[2].runs[2].face, "Times");
}

TEST(RichText, HostileFilesAreRefusedOrReadUpToTheirEnd) {
    struct Case {
        const char* name;
        std::string file;
        bool ok;
        std::string lastText;
    };
    const std::vector<Case> cases = {
        {"not rich text", "{\\rtx1 hello}", false, ""},
        {"plain text", "hello", false, ""},
        {"nesting bomb", "{\\rtf1 " + std::string(100000, '{') + "x", false, ""},
        {"nesting at the limit", "{\\rtf1 " + std::string(255, '{') + "deep" + std::string(256, '}'), true, "deep"},
        {"binary data past the end", "{\\rtf1 a{\\pict\\bin900 xyz}}", false, ""},
        {"binary data with a huge count", "{\\rtf1 a\\bin99999999999999999 b}", false, ""},
        {"truncated inside groups", "{\\rtf1 {\\b one\\par two", true, "two"},
        {"truncated inside a word", "{\\rtf1 text\\u83", true, "textS"},
        {"truncated inside a hex byte", "{\\rtf1 text\\'e", true, "text"},
        {"stray closing braces", "{\\rtf1 a}}}} b", true, "a"},
        {"lone surrogate", "{\\rtf1 \\u-10000?z}", true, "\xEF\xBF\xBDz"},
    };
    for (const Case& c : cases) {
        const RtfReadResult r = readRtf(c.file);
        EXPECT_EQ(r.ok, c.ok) << c.name;
        // A refusal must give a reason and no partly read paragraphs.
        if (!c.ok) {
            EXPECT_FALSE(r.error.empty()) << c.name;
            EXPECT_TRUE(r.paragraphs.empty()) << c.name;
            continue;
        }
        // back() on an empty vector is undefined, so this stops the test instead of going on.
        ASSERT_FALSE(r.paragraphs.empty()) << c.name;
        const Paragraph& last = r.paragraphs.back();
        std::string text;
        // Joining the runs keeps the check independent of how the reader splits the text.
        for (const TextRun& run : last.runs) text += run.text;
        EXPECT_EQ(text, c.lastText) << c.name;
    }
}

}  // namespace
