#include "argentina/MenuEntries.h"

#include "argentina/limits/HeadOfficeLimitReports.h"
#include "argentina/limits/SsnLimitReports.h"
#include "argentina/ssn/TfrmGenera_Archivo_Cheque_Pago_Diferido_SSN_Argentina.h"
#include "argentina/ssn/TfrmGenera_Archivo_Compras_SSN_Argentina.h"
#include "argentina/ssn/TfrmGenera_Archivo_Mensual_SSN_Argentina.h"
#include "argentina/ssn/TfrmGenera_Archivo_Plazo_Fijo_SSN_Argentina.h"
#include "argentina/ssn/TfrmGenera_Archivo_Posicion_SSN_Argentina.h"
#include "argentina/ssn/TfrmGenera_Archivo_SSN_Constitucion.h"
#include "argentina/ssn/TfrmGenera_Archivo_Semanal_SSN_Argentina.h"
#include "argentina/ssn/TfrmGenera_Archivo_Ventas_SSN_Argentina.h"
#include "session/shell/MenuCatalog.h"

namespace argentina {

namespace {

// A limit report's window, at the top left in its fixed size.
session::MenuRow limitReport(const char* name, const char* caption, const QStringList& path, QSize size,
                             const limits::LimitReportKind& kind) {
    return {name,
            caption,
            path,
            kind.objectName,
            [&kind] { return new limits::LimitReportWindow(kind); },
            size,
            session::MenuRow::PlaceWhenOpen};
}

}  // namespace

void addMenuEntries() {
    using session::newForm;
    const QStringList argentina{QStringLiteral("Circulares"), QStringLiteral("Argentina")};
    const QStringList ssn = argentina + QStringList{QStringLiteral("Generación archivos SSN Res 33989.")};
    const QStringList gestion = argentina + QStringList{QStringLiteral("Limites por Control Gestión")};
    const QStringList matriz = argentina + QStringList{QStringLiteral("Limites para Casa Matriz")};
    const unsigned placed = session::MenuRow::PlaceWhenOpen;
    // clang-format off
    session::MenuCatalog::addAll({
        {"XJV_SU_61_01", "Generación Archivo Stock", ssn, "frmGenera_Archivo_Posicion_SSN_Argentina",
         newForm<TfrmGenera_Archivo_Posicion_SSN_Argentina>, {445, 304}, placed},
        {"XJV_SU_61_02", "Generación Archivo Plazo Fijo", ssn, "frmGenera_Archivo_Plazo_Fijo_SSN_Argentina",
         newForm<TfrmGenera_Archivo_Plazo_Fijo_SSN_Argentina>, {445, 304}, placed},
        {"XJV_SU_61_03", "Generación Archivo Compras", ssn, "frmGenera_Archivo_Compras_SSN_Argentina",
         newForm<TfrmGenera_Archivo_Compras_SSN_Argentina>, {445, 304}, placed},
        {"XJV_SU_61_04", "Generación Archivo Ventas", ssn, "frmGenera_Archivo_Ventas_SSN_Argentina",
         newForm<TfrmGenera_Archivo_Ventas_SSN_Argentina>, {445, 304}, placed},
        {"XJV_SU_61_05", "Generación Archivo Constitución Plazo Fijo", ssn,
         "frmGenera_Archivo_SSN_Constitucion", newForm<TfrmGenera_Archivo_SSN_Constitucion>, {445, 304},
         placed},
        {"XJV_SU_61_12", "Generación Archivo Cheque Pago Diferido", ssn,
         "frmGenera_Archivo_Cheque_Pago_Diferido_SSN_Argentina",
         newForm<TfrmGenera_Archivo_Cheque_Pago_Diferido_SSN_Argentina>, {445, 304}, placed},
        {"XJV_SU_61_10", "Generación Archivo Semanal", ssn, "frmGenera_Archivo_Semanal_SSN_Argentina",
         newForm<TfrmGenera_Archivo_Semanal_SSN_Argentina>, {445, 266}, placed},
        {"XJV_SU_61_11", "Generación Archivo Mensual", ssn, "frmGenera_Archivo_Mensual_SSN_Argentina",
         newForm<TfrmGenera_Archivo_Mensual_SSN_Argentina>, {445, 266}, placed},
        limitReport("XJV_SU_60_01", "Informe Limites por Emisor", argentina, {336, 180},
                    limits::ssnLimitKind(0)),
        limitReport("XJV_SU_60_02", "Informe Limites por Nemotecnico", argentina, {336, 180},
                    limits::ssnLimitKind(1)),
        limitReport("XJV_SU_60_03", "Informe Limites por Instrumento", argentina, {336, 180},
                    limits::ssnLimitKind(2)),
        limitReport("XJV_SU_60_04", "Informe Limites por Calificacion", argentina, {336, 180},
                    limits::ssnLimitKind(3)),
    });
    // clang-format on
    session::MenuCatalog::addMenu({QStringLiteral("XJV_SU_61_07"), gestion});
    session::MenuCatalog::addMenu({QStringLiteral("XJV_SU_61_08"), matriz});
    // clang-format off
    session::MenuCatalog::addAll({
        limitReport("LimiteporEmisorGrupodeInstrumento1", "Limite por Emisor / Grupo de Instrumento", gestion,
                    {377, 185}, limits::headOfficeKind(0)),
        limitReport("LimiteporTipodeProducto1", "Limite por Tipo de Producto", matriz, {377, 185},
                    limits::headOfficeKind(1)),
        limitReport("LimitesporEmisorsobreFondosPropiosdelaCompaa1",
                    "Limites por Emisor sobre Fondos Propios de la Compañía", matriz, {377, 185},
                    limits::headOfficeKind(2)),
        limitReport("LimitesporEmisorsobreRecursosPropiosdelaEntidadEmisora1",
                    "Limites por Emisor sobre Recursos Propios de la Entidad Emisora", matriz, {377, 185},
                    limits::headOfficeKind(3)),
        limitReport("ControldeDivisasversusPasivos1", "Control de Divisas versus Pasivos", matriz, {377, 185},
                    limits::headOfficeKind(4)),
    });
    // clang-format on
}

}  // namespace argentina
