#pragma once

struct ProgramState;

// Writes the options as "Konf.bin" into the user's folder, making the folder first when this
// is the first time; never anywhere else, and nothing at all when the user has no folder.
// Whether it was written.
bool SaveOptions(const ProgramState& state);
