#include "mortgage_loans/MenuEntries.h"

#include <QMdiArea>

#include "core/db/DbError.h"
#include "mortgage_loans/CreditStore.h"
#include "mortgage_loans/TFrmBienRaiz.h"
#include "mortgage_loans/TFrmCreditosSindicados.h"
#include "mortgage_loans/TFrmIDCredito.h"
#include "mortgage_loans/TFrmInformeBraiz.h"
#include "mortgage_loans/TFrmInformeDeudaGarantia.h"
#include "mortgage_loans/loads/TFrmCargaEndoso.h"
#include "mortgage_loans/loads/TFrmCargaSoloTasacionMH.h"
#include "mortgage_loans/loads/TFrmCargaTasacionMH.h"
#include "session/DM_Comun.h"
#include "session/TFRM_MenuSuper.h"
#include "session/shell/MenuDispatch.h"
#include "session/shell/MenuCatalog.h"

namespace mortgage_loans {

namespace {

session::MenuEntry window(const char* name, const QString& caption, const char* formName, QSize size,
                          std::function<QWidget*()> create) {
    session::MenuEntry entry;
    entry.name = QString::fromLatin1(name);
    entry.caption = caption;
    entry.path = QStringList{QStringLiteral("Mantención de Tablas")};
    entry.formName = QString::fromLatin1(formName);
    entry.size = size;
    entry.create = std::move(create);
    entry.placeWhenOpen = true;
    return entry;
}

}  // namespace

void addMenuEntries() {
    session::MenuCatalog::add(window("XJV_SU_10_17", QStringLiteral("Mantenedor Datos Anexos MH"), "FrmBienRaiz",
                                     QSize(595, 476), [] { return new TFrmBienRaiz; }));
    session::MenuCatalog::add(window("XJV_SU_10_20", QStringLiteral("Informe Relacion Deuda Garantia"),
                                     "FrmInformeDeudaGarantia", QSize(430, 181), [] { return new TFrmInformeDeudaGarantia; }));
    session::MenuCatalog::add(window("XJV_SU_10_23", QStringLiteral("ID Credito Sindicado"), "FrmIDCredito",
                                     QSize(598, 331), [] { return new TFrmIDCredito; }));
    session::MenuCatalog::add(window("XJV_SU_10_18", QStringLiteral("Informe Datos Anexos MH"), "FrmInformeBraiz",
                                     QSize(430, 181), [] { return new TFrmInformeBraiz; }));
    session::MenuCatalog::add(window("XJV_SU_10_19", QStringLiteral("Carga Datos Adicionales"), "FrmCargaTasacionMH",
                                     QSize(520, 260), [] { return new TFrmCargaTasacionMH; }));
    session::MenuCatalog::add(window("XJV_SU_10_30", QStringLiteral("Carga de Tasaciones"), "FrmCargaSoloTasacionMH",
                                     QSize(465, 215), [] { return new TFrmCargaSoloTasacionMH; }));
    session::MenuCatalog::add(window("XJV_SU_10_40", QStringLiteral("Carga Endosos"), "FrmCargaEndoso",
                                     QSize(520, 240), [] { return new TFrmCargaEndoso; }));
    // The form of the syndicated credits is chosen afresh at every use: the one with the identifier
    // register once the register holds a credit, the older one before.
    session::MenuEntry creditos = window("XJV_SU_10_21", QStringLiteral("Creditos Sindicados"), "FrmCreditosSindicados",
                                         QSize(598, 375), [] { return new TFrmCreditosSindicados; });
    creditos.action = [](TFRM_MenuSuper& menu) {
        session::MenuEntry chosen = creditFormEntry();
        if (menu.mdiArea() != nullptr && chosen.create) session::openMenuEntry(*menu.mdiArea(), chosen);
    };
    session::MenuCatalog::add(std::move(creditos));
}

session::MenuEntry creditFormEntry() {
    session::MenuEntry entry = window("XJV_SU_10_21", QStringLiteral("Creditos Sindicados"), "FrmCreditosSindicados",
                                      QSize(598, 375), [] { return new TFrmCreditosSindicados; });
    try {
        if (creditCount() <= 0) {
            entry.formName = QStringLiteral("FrmCreditosSindicados_Anterior");
            entry.create = [] { return new TFrmCreditosSindicados_Anterior; };
        }
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        entry.create = nullptr;
    }
    return entry;
}

}  // namespace mortgage_loans
