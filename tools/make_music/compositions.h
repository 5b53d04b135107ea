// The three pieces of the demo issue, composed as data: a calm one, an
// upbeat one and a slow atmospheric one. Each plays for more than a minute
// and, like every S3M song, starts again from its first order at the end.
#pragma once

#include "tools/make_music/s3m_writer.h"

S3mSong ComposeCalmPiece();
S3mSong ComposeUpbeatPiece();
S3mSong ComposeAtmosphericPiece();
