#pragma once

#include <QString>

class CDesignHostWindow;

// The request generator on "file,mode,length": a double click on the file's first record
// opens its record dialog, which gets the length mode of that text and the length text
// (for "Field" a length of "..." chooses the record's first field in the field dialog
// instead), and OK; the file is then saved and the dialog closed. Prints the record row's
// texts ("RECORD name|kind|mode|length"); the request dialog's result.
int RecordLengthAction(CDesignHostWindow& host, const QString& argument);

// The request generator on "file,type": the file's first field row is clicked, the keys
// Right, Right and Enter open its type list, the type is chosen and Enter ends the edit;
// the file is then saved and the dialog closed. Prints the row's type cell ("FIELD TYPE
// name"); the request dialog's result.
int FieldTypeAction(CDesignHostWindow& host, const QString& argument);
