#pragma once

// Python snippets run by the interpreter embedded in the test program, with the module
// imported from the program folder.

#include <string>

// Runs the code in a fresh namespace in which "pa" is the module and "numpy" is numpy;
// answers str(result) when the code set result, else the raised exception as
// "<type>: <message>".
std::string RunSnippet(const std::string& code);
