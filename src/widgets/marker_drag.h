#pragma once

// A map marker dragged towards the main window carries its number (1..5, as text) under this
// type, which the main window's drops take.
inline constexpr const char* MarkerMimeType = "application/x-aurivel-marker";
