// What the reader uses an embedded file of a fixed number for ("frame",
// "hypertext database", "music 1", ...); empty for the numbers that
// articles refer to.
#pragma once

#include <string>
#include <vector>

std::string FileRole(int number);

// The fixed-role files the reader shows or plays in every issue: the
// interface pictures, the logos and the animations, in ascending numbers.
// An issue that lacks one ends with a missing-picture message (or plays
// nothing) where the reader needs it.
const std::vector<int>& InterfaceRoles();
