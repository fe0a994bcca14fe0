/*
 * Brings the accepted forms of a sound argument, from a literal to a braced list, into one vector
 * of names.
 */
#include "Classes/Actions/StockTypes.h"

namespace obrin {

SoundList::SoundList(const char* name) : names_{name} {}

SoundList::SoundList(std::string_view name) : names_{std::string(name)} {}

SoundList::SoundList(const std::string& name) : names_{name} {}

SoundList::SoundList(std::initializer_list<std::string> names) : names_(names) {}

SoundList::SoundList(std::vector<std::string> names) : names_(std::move(names)) {}

} // namespace obrin
