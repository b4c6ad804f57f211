/*
 * Builds refusal texts: the message, then a paragraph break in the chosen form, then the closing
 * line for the chosen Abbruch.
 */
#include "common/meldung.h"

namespace remis {

std::string mitAbbruch(std::string text, Abbruch art, Umbruch umbruch) {
    text += umbruch == Umbruch::Cr ? "\r\r" : kAbsatz;
    text += art == Abbruch::ErstEinmal ? "Ich breche erst einmal ab." : "Ich breche ab.";
    return text;
}

} // namespace remis
