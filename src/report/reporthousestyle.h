#pragma once
// The house style of every printout, written out on a template's body once, when it is
// read: the house tables ("figures", "grid") with their width, spacing and rules, and
// what each class ("title", "label", "figure", "rule", "total" ...) gives its paragraph,
// row or cell, as explicit attributes and inline style (see data/templates/README.md).

#include <QString>

namespace gravon {

// `body` with the house style written out on its tags; a template's own inline style
// comes after the house's, and wins.
QString ExpandHouseStyle(QString body);

}  // namespace gravon
