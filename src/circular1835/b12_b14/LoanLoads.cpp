#include "circular1835/b12_b14/LoanLoads.h"

#include <QDir>
#include <QStringList>

#include "circular1835/b12_b14/LoanStore.h"
#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "reports/export/RPreview.h"
#include "reports/export/TemplateFile.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/DM_Carteras.h"
#include "session/lookups/DM_Codigos_generales.h"
#include "session/tools/ValRut.h"

namespace circular1835::b12 {

namespace {

// A loans field: its template heading, the code list it must belong to and the message of a value
// outside it, and its sample.
struct LoanFileField {
    const char* heading;
    const char* list;
    const char* message;
    const char* sample;
};

const LoanFileField kLoanFields[] = {
    {"EMPRESA ", nullptr, nullptr, nullptr},
    {"CARTERA ", nullptr, nullptr, "VIDA"},
    {"CODIGO_PRESTAMO ", nullptr, nullptr, "202400515 "},
    {"FECHA_PRESTAMO ", nullptr, nullptr, "15/01/2024 "},
    {"FECHA_VENCIMIENTO ", nullptr, nullptr, "15/01/2026"},
    {"TIPO_DEUDOR ", "TIPODEUDOR", "Codigo de Tipo Deudor es incorrecto ", "N"},
    {"CÓDIGO_ACTIVIDAD_ECONOMICA ", nullptr, nullptr, "202020"},
    {"PRÉSTAMOS_TRABAJADORES ", "SIONO2", "Codigo de Prestamo Trabajadores es incorrecto ", "SI"},
    {"CLASE_DEUDOR ", "CLASDEUDOR", "Codigo de Clase de Deudor es incorrecto ", "1"},
    {"RUT_DEUDOR ", nullptr, nullptr, "12345678-5"},
    {"RAZON_SOCIAL_DEUDOR ", nullptr, nullptr, "JUAN PEREZ SOTO"},
    {"NOMBRE_DEUDOR ", nullptr, nullptr, "JUAN"},
    {"PRIMER_APELLIDO_DEUDOR ", nullptr, nullptr, "PEREZ"},
    {"SEGUNDO_APELLIDO_DEUDOR ", nullptr, nullptr, "SOTO"},
    {"PENSIONADO ", "SIONO", "Codigo Pensionado es incorrecto ", "S"},
    {"DESCUENTO_PENSION ", "SIONO", "Codigo Descuento de Pension es incorrecto ", "S"},
    {"MONTO_PENSION ", nullptr, nullptr, "250000"},
    {"TIPO_PRESTAMO ", "TIPPRESTA", "Codigo Tipo Prestamo es incorrecto ", "01"},
    {"MONTO_ASEGURADO ", nullptr, nullptr, "5000"},
    {"PRESTAMO_REPRESENTATIVO ", "PRESTREPRE", "Codigo Prestamo Representativo es incorrecto ", "R"},
    {"ORIGEN_PRESTAMO ", "ORIGPRESTA", "Codigo Origen Prestamo es incorrecto ", "N"},
    {"FECHA_ORIGINACION_O_ RENEGOCIACION_ANTERIOR ", nullptr, nullptr, "2024-01-15"},
    {"CODIGO_RENEGOCIADO_MAYOR ", nullptr, nullptr, "0"},
    {"CODIGO_RENEGOCIADO_SEGUNDO_ORDEN ", nullptr, nullptr, "0"},
    {"CODIGO_RENEGOCIADO_TERCER_ORDEN ", nullptr, nullptr, "0"},
    {"RUT_VENDEDORA_PRESTAMO ", nullptr, nullptr, "76543210-3"},
    {"CATEGORIA_RIESGO_VENDEDOR ", nullptr, nullptr, "200"},
    {"PORCENTAJE_PROVISION_VENDEDOR ", nullptr, nullptr, "0"},
    {"CATEGORIA_RIESGO_ADQUIRIDO ", nullptr, nullptr, "20"},
    {"PORCENTAJE_PROVISION_ADQUIRIDO ", nullptr, nullptr, "0"},
    {"CATEGORÍA_RIESGO_OTORGADO ", nullptr, nullptr, "31"},
    {"PORCENTAJE_PROVISION_OTORGADO ", nullptr, nullptr, "100"},
    {"VENDEDORA_RELACIONADA ", "VENRELAC", "Codigo Vendedora Relacionada es incorrecto ", "R"},
    {"CODIGO_PRESTAMO_ADQUIRIDO ", nullptr, nullptr, " "},
    {"PERIODO_PAGO_CUOTA ", "PERIPACUOT", "Codigo Periodo Pago Cuotas es incorrecto ", "01"},
    {"GARANTIAS ", "GARANTIAS", "Codigo Garantias es incorrecto ", "GP"},
    {"PLAZO_GRACIA ", nullptr, nullptr, "2"},
    {"TIPO_TASA_MORA ", "TIPTASMO", "Codigo Tipo Tasa Mora es incorrecto ", "1"},
    {"TASA_MORA ", nullptr, nullptr, "3.2"},
    {"COMISION_PREPAGO ", "COMPREPA", "Codigo Comision Prepago  es incorrecto ", "1"},
    {"OTRO_PREPAGO ", nullptr, nullptr, " "},
    {"FOLIO INTERNO ", nullptr, nullptr, " "},
    {"ITEM OMD", nullptr, nullptr, "0"},
};
constexpr int kLoanFieldCount = 43;
static_assert(std::size(kLoanFields) == kLoanFieldCount);

constexpr int kEmpresa = 0, kCartera = 1, kRutDeudor = 9, kRutVendedora = 25, kFolio = 41;
constexpr int kErrorWidth = 60;

const char* const kSeguros[] = {"DESGRAVA ", "INVALIDEZ ", "CESANTIA ", "INCENDIO ", "TERREMOTO ", "OTRO "};

bool listed(const char* list, const QString& code) {
    QString descripcion;
    bool found = false;
    DM_Codigos_generales().Leer_Codigo_General(QString::fromLatin1(list), code, descripcion, found);
    return found;
}

// The tax-id check of the windows: it shows its own error box for a wrong id.
bool validRut(const QString& rut) {
    TValRut check;
    check.DCaption = rut;
    return check.Execute();
}

bool operationExists(core::Database& db, const QString& empresa, const QString& folio, double item) {
    core::Query q = db.query();
    q.prepare(
        QStringLiteral("SELECT COUNT(*) FROM YQ_TRA_OMD_DET_RF WHERE EMPRESA = :empresa"
                       " AND FOLIO_INTERNO = :folio AND ITEM_OMD = :item"));
    q.bind(QStringLiteral(":empresa"), empresa);
    q.bind(QStringLiteral(":folio"), folio);
    q.bind(QStringLiteral(":item"), item);
    q.exec();
    return q.next() && q.asInt(0) > 0;
}

}  // namespace

LoanLoads::LoanLoads(const QString& caption) : Tbl_Errores(QStringLiteral("Tbl_Errores")), caption_(caption) {
    Tbl_Errores.addField(QStringLiteral("Error"), core::FieldType::String, kErrorWidth);
    Tbl_Errores.addField(QStringLiteral("Linea"), core::FieldType::Float);
}

// A message longer than the list's column is cut there rather than lost.
void LoanLoads::Inserta_Errores(const QString& text, int linea) {
    Tbl_Errores.append();
    Tbl_Errores.setValue(QStringLiteral("Error"), text.left(kErrorWidth));
    Tbl_Errores.setValue(QStringLiteral("Linea"), linea);
    Tbl_Errores.post();
    ++fCont_Errores;
}

session::reg::LoadOutcome LoanLoads::cargaPrestamos(const QString& fileName) {
    fCont_Grabados = 0;
    fCont_Errores = 0;
    resumen.clear();
    session::reg::LoadRun run(caption_, session::reg::LoadTransaction::PerLine);
    run.separator = reports::loadSeparator();
    run.fieldCount = kLoanFieldCount;
    run.cancelled = cancelado;
    run.controlCharacter = [this](int line, int field) {
        const QString campo = field <= kLoanFieldCount
                                  ? QString::fromUtf8(kLoanFields[field - 1].heading).trimmed()
                                  : QStringLiteral("Campo %1").arg(field);
        Inserta_Errores(QStringLiteral("Caracter de control en ") + campo, line);
    };
    run.paint = [this](int done, int total) {
        if (progreso)
            progreso(done, total,
                     QStringLiteral("Regsitros Procesador: %1 de un Total de: %2").arg(done).arg(total));
    };
    const auto outcome = run.run(fileName, [this](const session::reg::LoadLine& line, core::Database& db) {
        const auto field = [&](int i) { return line.fields.value(i).trimmed(); };
        const int n = line.number;
        const auto fail = [&](const QString& message) { Inserta_Errores(message, n); };

        QString descripcion, cliente, moneda, prorrateo;
        bool found = false;
        DM_Carteras().Leer_Cartera(field(kEmpresa), field(kCartera), descripcion, cliente, moneda, prorrateo,
                                   found);
        if (!found)
            fail(QStringLiteral(" Datos Incorrectos de Cartera o Empresa ") + field(kEmpresa) +
                 QLatin1Char(' ') + field(kCartera));
        for (int i = 0; i < kLoanFieldCount; ++i) {
            const LoanFileField& f = kLoanFields[i];
            if (f.list && !listed(f.list, field(i)))
                fail(QString::fromUtf8(f.message) + field(i));
        }
        if (!validRut(field(kRutDeudor)))
            fail(QStringLiteral("Rut de Deudor es incorrecto ") + field(kRutDeudor));
        if (field(kRutVendedora) != QLatin1String("0") && !validRut(field(kRutVendedora)))
            fail(QStringLiteral("Rut de Vendedora es incorrecto ") + field(kRutVendedora));

        // A value that is no date or number is listed as the checks are, so that nothing of it is written.
        LoanValues loan;
        for (int i = 0; i < kLoanFieldCount; ++i) {
            const LoanColumn& c = loanColumns()[i];
            const QString n = QString::fromLatin1(c.name);
            const QString heading = QString::fromUtf8(kLoanFields[i].heading).trimmed();
            if (c.kind == LoanKind::Date) {
                const TDateTime d = reports::fileDate(field(i), true);
                if (d == core::kNullDate) {
                    fail(QStringLiteral("Fecha incorrecta en ") + heading + QLatin1Char(' ') + field(i));
                }
                loan[n] = d;
            } else if (c.kind == LoanKind::Number) {
                double v = 0;
                if (!reports::fileAmount(field(i), v))
                    fail(QStringLiteral("Numero incorrecto en ") + heading + QLatin1Char(' ') + field(i));
                loan[n] = v;
            } else {
                loan[n] = field(i);
            }
        }
        const double item = loan.value(QStringLiteral("ITEM_OMD")).toDouble();
        if (!field(kFolio).isEmpty() && item > 0 &&
            !operationExists(db, field(kEmpresa), field(kFolio), item))
            fail(QStringLiteral("Folio Interno  es incorrecto ") + field(kFolio));

        if (!Tbl_Errores.isEmpty())
            return QStringLiteral("Registro con errores");
        replaceLoan(db, loan);
        ++fCont_Grabados;
        return QString();
    });
    if (outcome == session::reg::LoadOutcome::Loaded) {
        resumen = QStringLiteral("Registros Grabados: %1    Registros con Errores: %2")
                      .arg(fCont_Grabados)
                      .arg(fCont_Errores);
        if (!Tbl_Errores.isEmpty()) {
            // The lines are loaded whatever becomes of their error list's copy.
            reports::runShowingFailure(caption_, [this] {
                RPreview().Genera_Excel_Table(Tbl_Errores,
                                              QStringLiteral(" Registro de Errores para Carga de Creditos"));
            });
            core::ui().information(caption_, QStringLiteral("Proceso Finalizado Con Erropres"));
        } else {
            core::ui().information(caption_, QStringLiteral("Proceso Finalizado Sin Erropres"));
        }
    }
    return outcome;
}

session::reg::LoadOutcome LoanLoads::cargaSeguros(const QString& fileName) {
    session::reg::LoadRun run(caption_, session::reg::LoadTransaction::PerRecord);
    run.separator = reports::loadSeparator();
    run.fieldCount = 7;
    run.cancelled = cancelado;
    run.controlCharacter = [this](int line, int field) {
        Inserta_Errores(QStringLiteral("Caracter de control en Campo %1").arg(field), line);
    };
    run.paint = [this](int done, int total) {
        if (progreso)
            progreso(done, total, QString());
    };
    const auto outcome = run.run(fileName, [this](const session::reg::LoadLine& line, core::Database& db) {
        const auto field = [&](int i) { return line.fields.value(i).trimmed(); };
        if (!listed("SEGUROS", field(2)))
            Inserta_Errores(QStringLiteral("Codigo de Seguro es incorrecto ") + field(2), line.number);
        InsurancePeriodRow row{field(2), reports::fileDate(field(3), true), 0, field(5), field(6)};
        // The key's start must be a date; an empty end is an open period.
        if (row.fechaDesde == core::kNullDate) {
            Inserta_Errores(QStringLiteral("Fecha Desde incorrecta ") + field(3), line.number);
            return QStringLiteral("Fecha Desde incorrecta");
        }
        if (!field(4).isEmpty()) {
            row.fechaHasta = reports::fileDate(field(4), true);
            if (row.fechaHasta == core::kNullDate) {
                Inserta_Errores(QStringLiteral("Fecha Hasta incorrecta ") + field(4), line.number);
                return QStringLiteral("Fecha Hasta incorrecta");
            }
        }
        replaceInsurance(db, field(0), field(1), row);
        return QString();
    });
    if (outcome == session::reg::LoadOutcome::Loaded)
        core::ui().information(caption_, QStringLiteral("Proceso Finalizado"));
    return outcome;
}

bool LoanLoads::estructuraPrestamos(const QString& folder) {
    const QString separator = reports::exportSeparator();
    QStringList headings, sample;
    for (int i = 0; i < kLoanFieldCount; ++i) {
        const LoanFileField& f = kLoanFields[i];
        headings << QString::fromUtf8(f.heading);
        QString text =
            f.sample ? QString::fromUtf8(f.sample) : DM_Variables_Menu().sEmpresa_Usuario.trimmed();
        if (loanColumns()[i].kind == LoanKind::Number)
            text = reports::sampleNumber(text);
        sample << text + separator;
    }
    return reports::writeBlankEndedTemplate(
        caption_, QDir(folder).filePath(QStringLiteral("Valores B12 Prestamos.csv")),
        {headings.join(separator), sample.join(QString()) + QLatin1Char(' ')}, false);
}

bool LoanLoads::estructuraSeguros(const QString& folder) {
    const QString separator = reports::exportSeparator();
    QStringList lines{QStringList{QStringLiteral("EMPRESA "), QStringLiteral("CODIGO_PRESTAMO "),
                                  QStringLiteral("SEGURO "), QStringLiteral("FECHA_DESDE "),
                                  QStringLiteral("FECHA_HASTA "), QStringLiteral("ASEGURADORA "),
                                  QStringLiteral("RUT ")}
                          .join(separator)};
    for (const char* seguro : kSeguros) {
        lines << QStringList{DM_Variables_Menu().sEmpresa_Usuario.trimmed(),
                             QStringLiteral("202400001 "),
                             QString::fromLatin1(seguro),
                             QStringLiteral("01/01/2024 "),
                             QStringLiteral("31/01/2024 "),
                             QStringLiteral("ASEGURADORA "),
                             QStringLiteral("99999999-K ")}
                     .join(separator);
    }
    return reports::writeBlankEndedTemplate(
        caption_, QDir(folder).filePath(QStringLiteral("Seguros B12.csv")), lines, true);
}

}  // namespace circular1835::b12
