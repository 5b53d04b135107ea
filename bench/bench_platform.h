// The headless platform for the benchmarks, started once per binary.
#pragma once

void StartBenchPlatform();
