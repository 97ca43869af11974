#pragma once

class QImage;

// Memory the program has not used yet costs a page fault for every 4 kB page when it is first
// written, each a trip into the kernel (several microseconds on a virtual machine); a picture
// about to be written whole (a bitmap read from its file, a stretched copy) is better made
// present in one call. Where the system cannot (Linux before 5.14), the pages fault as before.
void PrepareForWriting(QImage& image);
