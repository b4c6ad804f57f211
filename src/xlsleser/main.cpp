// remisfuchs-xls DATEI.xls: prints the cells of sheet 1 in the form xlsAusgabeLesen reads, for
// the program, which runs this helper as a child process (see pools/xlsleser.h). Exit status
// 0 when the workbook was read, 1 when it is no readable workbook, 2 on a wrong call.
#include "pools/xlsleser.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Aufruf: remisfuchs-xls DATEI.xls\n", stderr);
        return 2;
    }
    const auto zellen = remis::xlsImProzessLesen(argv[1]);
    if (!zellen) return 1;
    const std::string s = remis::xlsAusgabe(*zellen);
    return std::fwrite(s.data(), 1, s.size(), stdout) == s.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
