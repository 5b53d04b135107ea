// The loaders' check after every operation on the IssueFile.
#pragma once

// A result other than 0 ends the program in text mode with "Lemez Hiba. A
// hiba kódja: " and the number.
void DiskErrorCheck(int result);
