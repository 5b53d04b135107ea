/*
 * Holds two fixed tables about embedded file numbers, each built on first use: the wording for a
 * number's role, and the roles an interface set can fill.
 */
#include "tools/tavpack/file_roles.h"

#include <map>

std::string FileRole(int number) {
  static const std::map<int, std::string> roles = {
      {1, "frame"},
      {2, "bottom bar"},
      {3, "bottom bar, second state"},
      {4, "bottom bar, third state"},
      {5, "search dialog background"},
      {6, "left border"},
      {7, "right border"},
      {8, "picture after the logo"},
      {9, "CD player dialog background"},
      {10, "options dialog background"},
      {11, "interface images"},
      {13, "contents background"},
      {14, "article dialog background"},
      {15, "logo"},
      {20, "hypertext database"},
      {21, "file catalogue"},
      {25, "music 1"},
      {26, "music 2"},
      {27, "music 3"},
      {57, "closing animation"},
      {58, "opening animation 1"},
      {59, "opening animation 2"},
  };
  auto role = roles.find(number);
  return role == roles.end() ? std::string() : role->second;
}

// Leaves out 20, 21 and 25 to 27, which have a role but do not come from an interface set.
// TakeInterfaceFiles walks this list, so a number added here must then be given, left empty or
// found in a set.
const std::vector<int>& InterfaceRoles() {
  static const std::vector<int> roles = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 57, 58, 59};
  return roles;
}
