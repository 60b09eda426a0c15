#include "circular1835/b12_b14/B12WriteStep.h"

#include <memory>

#include "circular1835/b12_b14/B12Layout.h"
#include "circular1835/b12_b14/B12ReadStep.h"
#include "circular1835/b12_b14/B12WorkRow.h"
#include "circular1835/b12_b14/WorkRowFile.h"
#include "core/DateTime.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "reports/export/TemplateFile.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {

class B12WriteBody : public WorkRowWriteBody<B12WorkRow> {
  public:
    B12WriteBody()
        : WorkRowWriteBody(QStringLiteral("a.CARTERA, a.CODIGO_PRESTAMO"), QStringLiteral("YQ_SUPER_B12"),
                           b12AsWrittenColumns(), [](const QString& column) {
                               return column == QLatin1String("FECHA_PROCESO") ||
                                      column == QLatin1String("FECHA_PRESTAMO") ||
                                      column == QLatin1String("FECHA_VENCIMIENTO");
                           }) {}
    bool write(const std::function<void(const QString&)>& line, QString& error) override;
};

bool B12WriteBody::write(const std::function<void(const QString&)>& line, QString& error) {
    const B12WorkRow& r = row_;
    core::RecordValues kept;  // the as-written row: the work row's values but where the file blanks them
    r.recordValues(kept);
    const QString blank = QStringLiteral(" ");
    const bool juridica = r.TIPO_DEUDOR == u"J";
    const QString origen = r.ORIGEN_PRESTAMO.str().left(1);
    const bool adquirido = origen == QLatin1String("A");
    const bool otorgado = origen == QLatin1String("R") || origen == QLatin1String("N");
    if (juridica) {
        kept[QStringLiteral("PRIMER_APELLIDO_DEUDOR")] = blank;
        kept[QStringLiteral("SEGUNDO_APELLIDO_DEUDOR")] = blank;
    }
    if (r.PENSIONADO != u"S")
        kept[QStringLiteral("MONTO_PENSION")] = 0.0;
    if (origen == QLatin1String("S"))
        kept[QStringLiteral("FECHA_ORIGINA_RENEGO_ANT")] = blank;
    if (adquirido || origen == QLatin1String("N")) {
        for (const char* c :
             {"CODIGO_RENEGOCIADO_MAYOR", "CODIGO_RENEGOCIADO_2_ORDEN", "CODIGO_RENEGOCIADO_3_ORDEN"})
            kept[QLatin1String(c)] = 0.0;
    }
    kept[QStringLiteral("CATEGORIA_RIESGO_ADQUIRIDO")] =
        adquirido ? r.CATEGORIA_RIESGO_ADQUIRIDO.str().left(2) : QString();
    if (!adquirido) {
        kept[QStringLiteral("PORCENTAJE_PROVISION_ADQUIRIDO")] = 0.0;
        kept[QStringLiteral("VENDEDORA_RELACIONADA")] = blank;
        kept[QStringLiteral("CODIGO_PRESTAMO_ADQUIRIDO")] = blank;
    }
    kept[QStringLiteral("CATEGORIA_RIESGO_OTORGADO")] =
        otorgado ? r.CATEGORIA_RIESGO_OTORGADO.str().left(3) : QString();
    if (!otorgado)
        kept[QStringLiteral("PORCENTAJE_PROVISION_OTORGADO")] = 0.0;
    if (r.COMISION_PREPAGO != u"3")
        kept[QStringLiteral("OTRO_PREPAGO")] = blank;

    // The file: the kept values, cleaned texts, and the forms of the blanked fields.
    core::RecordValues file = kept;
    for (const char* c : {"VER_DEUDOR", "RAZON_SOCIAL_DEUDOR", "NOMBRE_DEUDOR", "PRIMER_APELLIDO_DEUDOR",
                          "SEGUNDO_APELLIDO_DEUDOR"})
        file[QLatin1String(c)] =
            DM_Comun().ValidaCaracteresCirculares(file.value(QLatin1String(c)).toString());
    if (!adquirido)
        file[QStringLiteral("CATEGORIA_RIESGO_ADQUIRIDO")] = QStringLiteral("00");
    file[QStringLiteral("FECHA_PRESTAMO")] = core::ToIsoText(core::DateOf(r.FECHA_PRESTAMO));
    file[QStringLiteral("FECHA_VENCIMIENTO")] = core::ToIsoText(core::DateOf(r.FECHA_VENCIMIENTO));
    QString record;
    if (!core::renderRecord(b12DetailLayout(), file, record, &error)) {
        error = QStringLiteral("Prestamo ") + r.CODIGO_PRESTAMO.str() + QStringLiteral(": ") + error;
        return false;
    }
    line(record);

    kept[QStringLiteral("EMPRESA")] = empresa_;
    kept[QStringLiteral("FECHA_PROCESO")] = fecha_;
    kept[QStringLiteral("TIPO_REGISTRO")] = 2;
    insert_->insert(kept);
    return true;
}

}  // namespace

generator::WriteOutcome generaArchivoB12(const generator::Inputs& form, bool bCierre, core::Ui& ui,
                                         core::Progress& progress) {
    B12WriteBody body;
    generator::WriteFile file = workRowFile(kCaptionGeneracionB12, QLatin1Char('R'), b12HeaderLayout(),
                                            b12TrailerLayout(), QStringLiteral("YQ_SUPER_B12"));
    // The loans are the user's company's, whichever portfolio holds them.
    file.headerCompany = generator::HeaderCompany::UserCompany;
    return generator::runWriteStep(file, form, bCierre, body, ui, progress);
}

bool exportaArchivoB12Csv(TDateTime fechaProceso, core::Ui& ui) {
    return exportAsWrittenCsv(QStringLiteral("YQ_SUPER_B12"), QStringLiteral("B12"), kCaptionGeneracionB12,
                              fechaProceso, ui);
}

}  // namespace circular1835
