#pragma once

// Python snippets run by the interpreter embedded in the test program, with the module
// imported from the program folder.

#include <string>
#include <vector>

// Runs the code in a fresh namespace in which "pa" is the module and "numpy" is numpy;
// answers str(result) when the code set result, else the raised exception as
// "<type>: <message>".
std::string RunSnippet(const std::string& code);

// One case of a table: a snippet and the text it must answer.
struct Snippet {
    const char* name;
    std::string code;
    const char* expected;
};

// Runs each snippet behind the prefix (helpers the table's snippets share).
void RunTable(const std::vector<Snippet>& table, const std::string& prefix = std::string());
