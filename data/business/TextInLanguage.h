#pragma once
#include <memory>
#include <string>

#include "data/business/Vocabularies.h"

namespace ZUV::Business {

// The text row's column for the language, as stored; "" for no row or an unknown language.
template <class Row>
std::string TextIn(const std::shared_ptr<Row>& row, const std::string& language) {
    if (!row) return "";
    if (language == Language::EN) return row->TextEN();
    if (language == Language::zhTW) return row->TextZHTW();
    if (language == Language::zhCN) return row->TextZHCN();
    if (language == Language::JP) return row->TextJP();
    if (language == Language::KR) return row->TextKR();
    if (language == Language::FR) return row->TextFR();
    if (language == Language::TH) return row->TextTH();
    return "";
}

}  // namespace ZUV::Business
