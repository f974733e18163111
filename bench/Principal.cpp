// The benchmarks' main: a child of the start-up benchmark runs its side only.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "DemarrageBench.h"

int main(int argc, char** argv) {
    if (const char* enfant = std::getenv(kVariableDemarrage)) {
        const std::string v = enfant;
        const auto deux = v.find(':');
        if (deux == std::string::npos) return 1;
        return EnfantDemarrage(v.substr(0, deux), std::atoi(v.c_str() + deux + 1));
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
