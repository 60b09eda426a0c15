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
#include "session/shell/MenuCatalog.h"
#include "session/shell/MenuDispatch.h"

namespace mortgage_loans {

namespace {

const QStringList kTablas{QStringLiteral("Mantención de Tablas")};

session::MenuRow creditosSindicados() {
    return {"XJV_SU_10_21",
            "Creditos Sindicados",
            kTablas,
            "FrmCreditosSindicados",
            session::newForm<TFrmCreditosSindicados>,
            {598, 375},
            session::MenuRow::PlaceWhenOpen};
}

}  // namespace

void addMenuEntries() {
    using session::newForm;
    const unsigned placed = session::MenuRow::PlaceWhenOpen;
    // clang-format off
    session::MenuCatalog::addAll({
        {"XJV_SU_10_17", "Mantenedor Datos Anexos MH", kTablas, "FrmBienRaiz", newForm<TFrmBienRaiz>,
         {595, 476}, placed},
        {"XJV_SU_10_20", "Informe Relacion Deuda Garantia", kTablas, "FrmInformeDeudaGarantia",
         newForm<TFrmInformeDeudaGarantia>, {430, 181}, placed},
        {"XJV_SU_10_23", "ID Credito Sindicado", kTablas, "FrmIDCredito", newForm<TFrmIDCredito>, {598, 331},
         placed},
        {"XJV_SU_10_18", "Informe Datos Anexos MH", kTablas, "FrmInformeBraiz", newForm<TFrmInformeBraiz>,
         {430, 181}, placed},
        {"XJV_SU_10_19", "Carga Datos Adicionales", kTablas, "FrmCargaTasacionMH",
         newForm<TFrmCargaTasacionMH>, {520, 260}, placed},
        {"XJV_SU_10_30", "Carga de Tasaciones", kTablas, "FrmCargaSoloTasacionMH",
         newForm<TFrmCargaSoloTasacionMH>, {465, 215}, placed},
        {"XJV_SU_10_40", "Carga Endosos", kTablas, "FrmCargaEndoso", newForm<TFrmCargaEndoso>, {520, 240},
         placed},
    });
    // clang-format on
    // The form of the syndicated credits is chosen afresh at every use: the one with the identifier
    // register once the register holds a credit, the older one before.
    session::MenuEntry creditos = creditosSindicados().entry();
    creditos.action = [](TFRM_MenuSuper& menu) {
        session::MenuEntry chosen = creditFormEntry();
        if (menu.mdiArea() != nullptr && chosen.create)
            session::openMenuEntry(*menu.mdiArea(), chosen);
    };
    session::MenuCatalog::add(std::move(creditos));
}

session::MenuEntry creditFormEntry() {
    session::MenuEntry entry = creditosSindicados().entry();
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
