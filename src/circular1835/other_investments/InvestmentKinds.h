#pragma once
// The kinds of other investment (general list 'TIPINVER2'): the default order item a kind's
// description carries between square brackets, and the groups of kinds whose values the register
// asks for.

#include <QString>

namespace circular1835::other_investments {

// The number before the first "]" of a kind's description, after its first "[" (from the start
// when there is none); 0 when there is no "]", nothing between them or no number there.
double orderItemOf(const QString& descripcion);

enum class KindGroup {
    None,   // only the values every kind has
    Cost,   // cost, depreciation and provision give the final value
    Full,   // ticker, cost, depreciation, provision and final value
    Value,  // final value only
};
KindGroup kindGroup(const QString& tipoInversion);

}  // namespace circular1835::other_investments
