// LoadText in external mode ("/V"): the file named on the command line
// becomes article 1, titled "File Name : " and its name. It is read whole
// and shown as shown_text.h tells (a code-page file with CR LF line ends
// byte for byte, without unscrambling); its '#' lines give the LabelTable.
// A file that cannot be opened (also a directory or a device), one that is
// empty, one over 64 MB and one with more lines than the line tables hold
// end the run with their message boxes; a read error ends it in text mode.
// The first place of a converted file that has no bytes is reported once;
// of more than 499 labels the first 499 are kept, with a message.
#pragma once

void LoadExternalText(bool buildTables, bool readFirstWindow);
