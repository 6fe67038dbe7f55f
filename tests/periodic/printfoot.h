#pragma once
// The foot line of an employees' tax printout, in the language it was printed in, up to
// the print date.

#include <QString>

namespace gravon::test {

inline QString PrintoutFoot(bool afrikaans) {
    return afrikaans ? QStringLiteral("Belastingjaar 1 Maart 2013 tot 28 Februarie 2014 - Gedruk ")
                     : QStringLiteral("Tax year 1 March 2013 to 28 February 2014 - Printed ");
}

}  // namespace gravon::test
