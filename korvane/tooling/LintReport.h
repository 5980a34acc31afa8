#pragma once
// How korvane lint reports: compiler-style text, one JSON document or a SARIF 2.1.0 log; and one file's
// result as one line, for handing it from one process to another (lint's workers are threads: they need
// none).
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <korvane/tooling/Lint.h>

namespace korvane::tooling
{

enum class TLintFormat
{
    lfText,
    lfJson,
    lfSarif
};

// Text: "forms/a.dfm:12: error: edtAge: no control named edtAge on the form: ... [missing-control]".
// Colour, for text only, as compilers do: the severity red or yellow, the check's id dim.
void WriteLintReport(std::ostream& Out, const std::vector<TLintResult>& Results, TLintFormat Format,
                     bool Colour = false);

// The line of one file's result, Index its place among the files.
std::string EncodeResult(std::size_t Index, const TLintResult& Result);
std::optional<std::pair<std::size_t, TLintResult>> DecodeResult(const std::string& Line);

// A file path as a URI reference: relative paths stay relative, absolute ones become file:// URIs;
// bytes other than unreserved characters and "/" are percent-encoded.
std::string PathUri(const std::string& Path);

} // namespace korvane::tooling
