#pragma once

#include "CommonKit/TypeImpl.h"

// The script object "memory" (type "Global.Memory.1"): the configuration memory for
// scripts. Each member forwards to the Memory library; a call whose arguments do not fit
// the member's format fails without a log line. One instance per loaded script language.
class CMemoryType : public CTypeImpl {
public:
    CMemoryType();
    ~CMemoryType() override;

    void InitTypeLibrary() override;

    // The members, in the order of this class (registration follows the script order).
    virtual int InitConfig(void* args, const QString& format, void*& result);
    virtual int SaveConfig(void* args, const QString& format, void*& result);
    virtual int SaveNSKeyToFile(void* args, const QString& format, void*& result);
    virtual int LoadNSKeyFromFile(void* args, const QString& format, void*& result);
    // One line per row: its four columns joined by tabs, ended by a line feed.
    virtual int GetAllMemoryDataToArray(void* args, const QString& format, void*& result);
    virtual int ReloadConfigDataFromFile(void* args, const QString& format, void*& result);
    virtual int ReloadMultiLangScreenFile(void* args, const QString& format, void*& result);
    // The value of a "namespace::key" name, else the default (empty when absent).
    virtual int GetValue(void* args, const QString& format, void*& result);
    virtual int SetValue(void* args, const QString& format, void*& result);
    // The configuration value when found, else the trimmed initial value when one is
    // given (nothing is stored), else no value and failure.
    virtual int GetConfig(void* args, const QString& format, void*& result);
    virtual int SetConfig(void* args, const QString& format, void*& result);
    virtual int RmConfig(void* args, const QString& format, void*& result);
    // A new namespace, in the configuration when one is named ("True", "False", "$ROOT"
    // and an empty name stand for the main memory).
    virtual int NewMemory(void* args, const QString& format, void*& result);

private:
    // Unpacks the arguments, without a log line on failure.
    bool Unpack(void* args, const QString& format, QVariantList& values);
};
