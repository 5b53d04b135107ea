// Writable content state: for content/ itself, which owns it, and for the
// tests and benchmarks that stage a situation.
#pragma once

bool& WritableLowMemoryMode();
