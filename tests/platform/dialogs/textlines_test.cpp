// A text held line by line without its lines' end blanks reads as Qt reads the same bytes: its
// UTF-16 characters with "\r" dropped and one position per line end.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include "platform/dialogs/textlines.h"

namespace {

// Qt's reading of a text, as an editor control held it before.
QString qtReading(const std::string& bytes) {
    QString q = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    q.remove(QChar('\r'));
    return q;
}

bool insidePair(const QString& q, int p) { return p > 0 && p < q.size() && q[p].isLowSurrogate(); }

// Everything a reader asks of the lines, against Qt's reading.
void expectReadsAs(const plat::TextLines& t, const QString& q, const std::string& what) {
    SCOPED_TRACE(what);
    ASSERT_EQ(t.length(), q.size());
    const QStringList lines = q.split(QChar('\n'));
    ASSERT_EQ(t.lineCount(), lines.size());
    int start = 0;
    for (int i = 0; i < t.lineCount(); ++i) {
        const QString& l = lines[i];
        EXPECT_EQ(t.line(i), l.toStdString()) << "line " << i;
        EXPECT_EQ(t.lineStart(i), start) << "line " << i;
        EXPECT_EQ(t.lineLength(i), l.size()) << "line " << i;
        // End blanks are counted, not stored.
        int blanks = 0;
        while (blanks < l.size() && l[l.size() - 1 - blanks] == QChar(' ')) ++blanks;
        EXPECT_EQ(t.endBlanks(i), blanks) << "line " << i;
        EXPECT_TRUE(t.stored(i).empty() || t.stored(i).back() != ' ') << "line " << i;
        start += static_cast<int>(l.size()) + 1;
    }
    for (int a = -1; a <= q.size() + 1; ++a) {
        const int at = std::clamp(a, 0, static_cast<int>(q.size()));
        EXPECT_EQ(t.lineOf(a), q.left(at).count(QChar('\n'))) << "position " << a;
        for (int b = -1; b <= q.size() + 1; ++b) {
            const int from = std::clamp(std::min(a, b), 0, static_cast<int>(q.size()));
            const int to = std::clamp(std::max(a, b), 0, static_cast<int>(q.size()));
            if (insidePair(q, from) || insidePair(q, to)) continue;
            EXPECT_EQ(t.text(a, b), q.mid(from, to - from).toStdString()) << a << " to " << b;
        }
    }
}

const std::vector<std::string> Texts = {
    "",
    "one line",
    "\n",
    "a report line   \r\nand the next    \r\n",
    "   \n  lead and end blanks   \n\n  \n ",
    "tabs\tin\tcolumns\t \nend\t",
    "non-ASCII: \xC3\xA9 \xE2\x82\xAC \xF0\x9D\x84\x9E  \nnext \xF0\x9D\x84\x9E",
    "bytes that are no UTF-8: \xFF\xFE, \xC0\xAF, \xED\xA0\x80 and a cut one \xE2\x82",
    "cr \r inside \r\r\n",
};

TEST(TextLines, ReadAsQtReadsTheirBytes) {
    for (const std::string& s : Texts) {
        plat::TextLines whole;
        whole.append(s);
        expectReadsAs(whole, qtReading(s), "whole: " + s);
        // Appended a line or less at a time (never inside a character), the same.
        plat::TextLines parts;
        for (std::size_t at = 0; at < s.size();) {
            std::size_t end = std::min(s.find('\n', at), s.size());
            end = end == at ? at + 1 : end;  // a line end alone
            for (std::size_t half = at + (end - at) / 2; half > at && half < end; half = end) {
                if ((static_cast<unsigned char>(s[half]) & 0xC0) == 0x80) break;  // inside a character
                parts.append(s.substr(at, half - at));
                at = half;
            }
            parts.append(s.substr(at, end - at));
            at = end;
        }
        expectReadsAs(parts, qtReading(s), "in parts: " + s);
    }
}

// A line that goes on after its end blanks holds them as characters.
TEST(TextLines, ALineGoingOnAfterItsBlanksKeepsThem) {
    plat::TextLines t;
    t.append("first   ");
    t.append("   ");
    EXPECT_EQ(t.endBlanks(0), 6);
    t.append("more  \nsecond");
    t.append(" line");
    expectReadsAs(t, "first      more  \nsecond line", "going on");
}

TEST(TextLines, AReplacedStretchReadsAsQtReplacesIt) {
    const std::string s = "alpha   \nbeta\n\ngamma \xC3\xA9  \ndelta";
    const QString q = qtReading(s);
    struct Case {
        int from, to;
        std::string by;
    };
    const Case cases[] = {{0, 0, "new "},          {3, 12, "X\nY  \n"}, {8, 9, ""},       {9, 9, "\n\n"},
                          {15, 27, "one line  "},  {27, 99, "end\n"},   {-5, 2, "\r\nz"}, {14, 14, "\xE2\x82\xAC"}};
    for (const Case& c : cases) {
        plat::TextLines t;
        t.append(s);
        t.replace(c.from, c.to, c.by);
        const int from = std::clamp(c.from, 0, static_cast<int>(q.size())), to = std::clamp(c.to, 0, static_cast<int>(q.size()));
        expectReadsAs(t, QString(q).replace(from, to - from, qtReading(c.by)), std::to_string(c.from) + " " + c.by);
    }
}

// Edited again and again the lines stay as small as what they hold: stretches left behind go.
TEST(TextLines, ManyEditsLeaveNothingBehind) {
    plat::TextLines t;
    std::string line(1000, 'x');
    for (int i = 0; i < 200; ++i) t.append(line + "\n");
    QString q = qtReading(std::string(t.text(0, t.length())));
    for (int i = 0; i < 3000; ++i) {
        const int at = t.lineStart((i * 7919) % 200) + i % 400;  // inside a line
        t.replace(at, at + 500, std::string(500, static_cast<char>('a' + i % 26)));
        q.replace(at, 500, QString(500, QChar('a' + i % 26)));
    }
    EXPECT_EQ(t.text(0, t.length()), q.toStdString());
    EXPECT_LT(t.heldBytes(), 3 * static_cast<std::size_t>(q.size()) + (2u << 20));
}

}  // namespace
