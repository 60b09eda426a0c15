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

void addSsnEntry(const char* name, const QString& caption, const char* formName, QSize size,
                 std::function<QWidget*()> create) {
    session::MenuEntry entry;
    entry.name = QString::fromLatin1(name);
    entry.caption = caption;
    entry.path = {QStringLiteral("Circulares"), QStringLiteral("Argentina"),
                  QStringLiteral("Generación archivos SSN Res 33989.")};
    entry.formName = QString::fromLatin1(formName);
    entry.create = std::move(create);
    entry.size = size;
    entry.placeWhenOpen = true;
    session::MenuCatalog::add(std::move(entry));
}

// A limit report's window, at the top left in its fixed size.
void addLimitEntry(const QString& name, const QString& caption, QStringList path, QSize size,
                   const limits::LimitReportKind& kind) {
    session::MenuEntry entry;
    entry.name = name;
    entry.caption = caption;
    entry.path = std::move(path);
    entry.formName = kind.objectName;
    entry.create = [&kind] { return new limits::LimitReportWindow(kind); };
    entry.size = size;
    entry.placeWhenOpen = true;
    session::MenuCatalog::add(std::move(entry));
}

}  // namespace

void addMenuEntries() {
    addSsnEntry("XJV_SU_61_01", QStringLiteral("Generación Archivo Stock"),
                "frmGenera_Archivo_Posicion_SSN_Argentina", QSize(445, 304),
                [] { return new TfrmGenera_Archivo_Posicion_SSN_Argentina; });
    addSsnEntry("XJV_SU_61_02", QStringLiteral("Generación Archivo Plazo Fijo"),
                "frmGenera_Archivo_Plazo_Fijo_SSN_Argentina", QSize(445, 304),
                [] { return new TfrmGenera_Archivo_Plazo_Fijo_SSN_Argentina; });
    addSsnEntry("XJV_SU_61_03", QStringLiteral("Generación Archivo Compras"),
                "frmGenera_Archivo_Compras_SSN_Argentina", QSize(445, 304),
                [] { return new TfrmGenera_Archivo_Compras_SSN_Argentina; });
    addSsnEntry("XJV_SU_61_04", QStringLiteral("Generación Archivo Ventas"),
                "frmGenera_Archivo_Ventas_SSN_Argentina", QSize(445, 304),
                [] { return new TfrmGenera_Archivo_Ventas_SSN_Argentina; });
    addSsnEntry("XJV_SU_61_05", QStringLiteral("Generación Archivo Constitución Plazo Fijo"),
                "frmGenera_Archivo_SSN_Constitucion", QSize(445, 304),
                [] { return new TfrmGenera_Archivo_SSN_Constitucion; });
    addSsnEntry("XJV_SU_61_12", QStringLiteral("Generación Archivo Cheque Pago Diferido"),
                "frmGenera_Archivo_Cheque_Pago_Diferido_SSN_Argentina", QSize(445, 304),
                [] { return new TfrmGenera_Archivo_Cheque_Pago_Diferido_SSN_Argentina; });
    addSsnEntry("XJV_SU_61_10", QStringLiteral("Generación Archivo Semanal"),
                "frmGenera_Archivo_Semanal_SSN_Argentina", QSize(445, 266),
                [] { return new TfrmGenera_Archivo_Semanal_SSN_Argentina; });
    addSsnEntry("XJV_SU_61_11", QStringLiteral("Generación Archivo Mensual"),
                "frmGenera_Archivo_Mensual_SSN_Argentina", QSize(445, 266),
                [] { return new TfrmGenera_Archivo_Mensual_SSN_Argentina; });

    const QStringList argentina{QStringLiteral("Circulares"), QStringLiteral("Argentina")};
    const char* ssnNames[] = {"XJV_SU_60_01", "XJV_SU_60_02", "XJV_SU_60_03", "XJV_SU_60_04"};
    const QString ssnCaptions[] = {QStringLiteral("Informe Limites por Emisor"),
                                   QStringLiteral("Informe Limites por Nemotecnico"),
                                   QStringLiteral("Informe Limites por Instrumento"),
                                   QStringLiteral("Informe Limites por Calificacion")};
    for (int i = 0; i < 4; ++i)
        addLimitEntry(QString::fromLatin1(ssnNames[i]), ssnCaptions[i], argentina, QSize(336, 180),
                      limits::ssnLimitKind(i));

    const QString gestion = QStringLiteral("Limites por Control Gestión");
    const QString matriz = QStringLiteral("Limites para Casa Matriz");
    session::MenuCatalog::addMenu({QStringLiteral("XJV_SU_61_07"), argentina + QStringList{gestion}});
    session::MenuCatalog::addMenu({QStringLiteral("XJV_SU_61_08"), argentina + QStringList{matriz}});
    addLimitEntry(QStringLiteral("LimiteporEmisorGrupodeInstrumento1"),
                  QStringLiteral("Limite por Emisor / Grupo de Instrumento"),
                  argentina + QStringList{gestion}, QSize(377, 185), limits::headOfficeKind(0));
    const char* matrizNames[] = {"LimiteporTipodeProducto1", "LimitesporEmisorsobreFondosPropiosdelaCompaa1",
                                 "LimitesporEmisorsobreRecursosPropiosdelaEntidadEmisora1",
                                 "ControldeDivisasversusPasivos1"};
    const QString matrizCaptions[] = {
        QStringLiteral("Limite por Tipo de Producto"),
        QStringLiteral("Limites por Emisor sobre Fondos Propios de la Compañía"),
        QStringLiteral("Limites por Emisor sobre Recursos Propios de la Entidad Emisora"),
        QStringLiteral("Control de Divisas versus Pasivos")};
    for (int i = 0; i < 4; ++i)
        addLimitEntry(QString::fromLatin1(matrizNames[i]), matrizCaptions[i], argentina + QStringList{matriz},
                      QSize(377, 185), limits::headOfficeKind(i + 1));
}

}  // namespace argentina
