#pragma once
// The portfolio, its "Consolida" tick and the process date that the test's smaller windows open
// with, in a grid of their own. A portfolio typed that is not listed is refused and emptied;
// "Consolida" chooses the run's portfolios and shows "CONSOLIDA" in the portfolio.

#include <QString>
#include <optional>

#include "core/DateTime.h"

#include "core/QtForward.h"

namespace tsa {

struct PortfolioDateFields {
    enum class Portfolios { UserCompany, All };
    // A portfolio not listed is refused as "¡Código <kind> Incorrecto!" ("¡Código Incorrecto!" without
    // a kind) under the title.
    PortfolioDateFields(QWidget* owner, Portfolios offered, const QString& refusalTitle,
                        const QString& refusalKind = {});

    QComboBox* Combo_Cartera = nullptr;
    QCheckBox* CheckBoxConsolida = nullptr;
    QLineEdit* Fecha_Proceso = nullptr;
    QGridLayout* grid = nullptr;  // rows 0 and 1; a window adds its own below

    // The date, or "Fecha no valida" under the title and nothing.
    std::optional<TDateTime> fecha(const QString& title) const;
};

// An upper-case code field of a list, at most 10 characters; a code typed that is not listed is
// refused as the register kit's look-up fields refuse it.
QComboBox* listedCodeField(QWidget* owner, const char* name, const QString& refusalTitle,
                           const QString& refusalKind = {});

}  // namespace tsa
