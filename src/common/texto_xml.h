#pragma once
// Free text as an XML attribute value of the program's own files (base file, group
// files, prize files): "&", "<", ">", both quotes, TAB, LF and CR as numeric character
// references; bytes that are not UTF-8 and characters XML 1.0 cannot hold are dropped.
// Ordinary text is written byte for byte.
#include <string>
#include <string_view>

namespace mv {

std::string CodificarTextoXML(std::string_view texto);

}  // namespace mv
