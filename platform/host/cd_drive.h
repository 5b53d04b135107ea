// The CD drive behind platform/cd.h, as the run chose it: --cd PATH (a
// device or a disc image; "none": no drive), else the first drive the host
// reports. It is opened at the first request.
#pragma once

#include <string>

namespace platform::host {

// The drive is chosen anew as --cd path would choose it (empty: the first
// drive the host reports); what played stops. For tests.
void ChooseCdDrive(const std::string& path);
// The script's eject: the disc is taken out; every request answers not
// ready until another goes in.
void EjectCdDisc();
// The script's insert: path (an image, or a device) goes in; the next
// disc-information request answers not ready once, then reads it. A run
// without a drive has one from then on.
void InsertCdDisc(const std::string& path);
// At the end of the run: the play stops, the reader thread ends, the
// drive closes.
void CloseCdDrive();

}  // namespace platform::host
