// Writes the seeds of the text model reader's and the number parser's fuzz targets into the two
// folders it is given: text model files of the reader layout (one with every optional group, the
// new project, and one with no entry in any counted group), and numbers as the formatter writes
// them.
#include <cfloat>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "model/defaultnewinputfile.h"
#include "model/inputpara.h"
#include "textmodellayout.h"
#include "toolkit/base/numberformat.h"

namespace {

std::string es(double v) { return *vl::formatReal(v, "(ES24.14)"); }

std::string textModel() {
    std::vector<std::string> l = {"Tarnwik 2013", "Title", "Old quay", "J-7", "Engineer", "Client", "01 Jan 2013",
                                  "Notes", "Option", " 90", " 40", es(0.5), es(1.0E-04), es(0.2), " 10", "1", "Pile",
                                  "  2", "  1", " 1", " 1", es(0.8), es(0.02), es(3.0E+07), es(0.8), es(0.0), es(0.0),
                                  es(0.0)};
    for (int i = 1; i <= 2; ++i) {
        l.push_back("1");
        for (double v : {2.0 * i, -1.0, i == 1 ? -45.0 : 0.0, 0.0, 15.0}) l.push_back(es(v));
    }
    l.push_back(es(3.0));
    l.insert(l.end(), {"Soil", " 1", "Sand", " 1", es(20.0), " 3",
                       es(18.0) + es(33.0) + es(0.0) + es(0.0) + es(15000.0) + es(31.0) + es(0.0) + es(0.0), "Load",
                       "0", "   12", es(5.0) + es(60.0) + es(-8.0), " 0", "  1", "   3" + es(7.0) + es(2.0) + es(0.1),
                       " 0", es(0.6), "GUI", "    255", "  1  0  1", "  2", "  1", "  9"});
    std::string s;
    for (const std::string& line : l) s += line + "\r\n";
    return s;
}

void write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: textmodel_seeds TEXTFOLDER NUMBERFOLDER\n");
        return 2;
    }
    write(std::string(argv[1]) + "/model.txt", textModel());
    DEFAULTNEWINPUTFILE();
    write(std::string(argv[1]) + "/new.txt", textModelLayout());
    PILEN = PILESECNUM = LAYERNO = PYPLOTNODENUM = 0;
    write(std::string(argv[1]) + "/none.txt", textModelLayout());
    int n = 0;
    for (const std::string& number : {es(DBL_MAX), es(-1.0e-120), es(0.1), std::string("  12.5e3 rest"),
                                      std::string("-1.0-100"), std::string("1,5D2"), std::string("2147483647")})
        write(std::string(argv[2]) + "/number" + std::to_string(++n), number);
    return 0;
}
