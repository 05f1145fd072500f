#pragma once
#include <string>

#include "data/TableMacros.h"

// The seven columns that end every text table, one per language code; any of them may be NULL.
#define ZUV_TEXT_COLUMNS(COLUMN)                                \
    COLUMN(TextEN, std::string, "text_en", NoKey, Plain)        \
    COLUMN(TextZHTW, std::string, "text_zhtw", NoKey, Plain)    \
    COLUMN(TextZHCN, std::string, "text_zhcn", NoKey, Plain)    \
    COLUMN(TextJP, std::string, "text_jp", NoKey, Plain)        \
    COLUMN(TextKR, std::string, "text_kr", NoKey, Plain)        \
    COLUMN(TextFR, std::string, "text_fr", NoKey, Plain)        \
    COLUMN(TextTH, std::string, "text_th", NoKey, Plain)
