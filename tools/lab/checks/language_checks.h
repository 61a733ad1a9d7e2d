#pragma once

namespace lab {

// Reports an offered language whose file is missing, or does not have the English file's texts in
// their order and with their placeholders.
void CheckLanguages();

}  // namespace lab
