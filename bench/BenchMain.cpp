// The benchmark program's entry: the engine's console log goes to /dev/null so that standard
// output carries only the table.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    const int table = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (table < 0 || null < 0 || dup2(null, STDOUT_FILENO) < 0) return 1;
    close(null);
    std::ofstream out("/dev/fd/" + std::to_string(table));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Plain text: the table is read in terminals, logs and the README alike.
    benchmark::ConsoleReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    reporter.SetOutputStream(&out);
    reporter.SetErrorStream(&out);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
