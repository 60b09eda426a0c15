#include "annexes_var/operations/VarOperationsLoad.h"

#include <QLocale>
#include <optional>

#include "core/Progress.h"
#include "core/Ui.h"
#include "core/db/Query.h"
#include "session/dmBaseDatos.h"
#include "session/fields/NumberText.h"
#include "session/register/LoadRun.h"

namespace annexes_var {

namespace {

enum class VarConversion {
    Text,      // trimmed
    TextAsIs,  // as cut from the line
    Number,    // a number in the regional format
    Integer,   // a whole number
    Decimal,   // integer digits and 'decimals' digits, no separator in the file
};

// What an unreadable number gives: the load stops, or the column takes 0.
enum class WhenUnreadable { Stops, Zero };

struct VarField {
    int pos;  // from 1
    int width;
    const char* column;
    VarConversion kind;
    int decimals;
    WhenUnreadable bad;
};

// The operation line ("2"), 280 characters.
constexpr VarField kOperationFields[] = {
    {2, 10, "Cartera", VarConversion::Text, 0, WhenUnreadable::Zero},
    {12, 3, "Codigo_Operacion", VarConversion::Text, 0, WhenUnreadable::Zero},
    {15, 6, "Folio_Operacion", VarConversion::Number, 0, WhenUnreadable::Stops},
    {21, 2, "Item_Operacion", VarConversion::Number, 0, WhenUnreadable::Stops},
    {23, 8, "Fecha_Anulacion", VarConversion::Number, 0, WhenUnreadable::Stops},
    {31, 6, "Folio_Operacion_Rel", VarConversion::Number, 0, WhenUnreadable::Zero},
    {37, 2, "Item_Operacion_Rel", VarConversion::Number, 0, WhenUnreadable::Zero},
    {39, 8, "Fecha_Operacion", VarConversion::Integer, 0, WhenUnreadable::Zero},
    {47, 9, "Nro_Rut_Emisor", VarConversion::Number, 0, WhenUnreadable::Zero},
    {56, 1, "DV_Rut_Emisor", VarConversion::TextAsIs, 0, WhenUnreadable::Zero},
    {57, 30, "Nemotecnico", VarConversion::Text, 0, WhenUnreadable::Zero},
    {87, 30, "Serie", VarConversion::Text, 0, WhenUnreadable::Zero},
    {117, 10, "Tipo_Instrumento", VarConversion::Text, 0, WhenUnreadable::Zero},
    {127, 1, "Con_descriptor", VarConversion::Text, 0, WhenUnreadable::Zero},
    {128, 15, "Valor_Nominal", VarConversion::Decimal, 4, WhenUnreadable::Zero},
    {143, 7, "Tir_Compra", VarConversion::Decimal, 4, WhenUnreadable::Stops},
    {150, 17, "Valor_Unitario", VarConversion::Decimal, 6, WhenUnreadable::Stops},
    {167, 8, "Fecha_Emision", VarConversion::Integer, 0, WhenUnreadable::Zero},
    {175, 8, "Fecha_Vencimiento", VarConversion::Integer, 0, WhenUnreadable::Zero},
    {183, 1, "Tipo_Nominales", VarConversion::Text, 0, WhenUnreadable::Zero},
    {184, 7, "Tasa_Emision", VarConversion::Decimal, 4, WhenUnreadable::Stops},
    {191, 10, "Tasa_Base", VarConversion::Text, 0, WhenUnreadable::Zero},
    {201, 15, "Unidad_Monetaria", VarConversion::Text, 0, WhenUnreadable::Zero},
    {216, 8, "Fecha_Primer_dividendo", VarConversion::Integer, 0, WhenUnreadable::Zero},
    {224, 17, "Valor_Pactado", VarConversion::Decimal, 4, WhenUnreadable::Zero},
    {241, 8, "Fecha_Venc_Pacto", VarConversion::Integer, 0, WhenUnreadable::Zero},
    {249, 7, "Tasa_Pacto", VarConversion::Decimal, 4, WhenUnreadable::Zero},
    {256, 10, "Tasa_Base_Pacto", VarConversion::Text, 0, WhenUnreadable::Zero},
    {266, 15, "Unidad_Monetaria_Pacto", VarConversion::Text, 0, WhenUnreadable::Zero},
};

// The header line ("1"): the company's tax id and check digit, its name (not kept) and the period.
constexpr VarField kHeaderRut{2, 9, "Rut_Cia", VarConversion::Number, 0, WhenUnreadable::Stops};
constexpr VarField kHeaderDv{11, 1, "DV_Rut_Cia", VarConversion::Text, 0, WhenUnreadable::Zero};
constexpr VarField kHeaderPeriodo{72, 6, "Periodo", VarConversion::Number, 0, WhenUnreadable::Stops};

QString cut(const QString& line, const VarField& f) {
    return line.mid(f.pos - 1, f.width);
}

// The field's number; nothing when it cannot be read.
std::optional<double> numberOf(const QString& text, const VarField& f) {
    switch (f.kind) {
        case VarConversion::Number:
            return session::fields::parseNumber(text.trimmed());
        case VarConversion::Integer: {
            bool ok = false;
            const qlonglong value = text.trimmed().toLongLong(&ok);
            return ok ? std::optional<double>(static_cast<double>(value)) : std::nullopt;
        }
        case VarConversion::Decimal: {
            const QString entero = text.left(f.width - f.decimals).trimmed();
            const QString decimales = text.mid(f.width - f.decimals).trimmed();
            if (entero.isEmpty() && decimales.isEmpty())
                return std::nullopt;
            const QLocale locale = session::fields::numberLocale();
            return session::fields::parseNumber((entero.isEmpty() ? QStringLiteral("0") : entero) +
                                                    locale.decimalPoint() +
                                                    (decimales.isEmpty() ? QStringLiteral("0") : decimales),
                                                locale);
        }
        default:
            return std::nullopt;
    }
}

// The column's value, or why the line cannot be loaded.
QVariant valueOf(const QString& line, const VarField& f, QString& refusal) {
    const QString text = cut(line, f);
    if (f.kind == VarConversion::Text)
        return text.trimmed();
    if (f.kind == VarConversion::TextAsIs)
        return text;
    const std::optional<double> number = numberOf(text, f);
    if (number)
        return *number;
    if (f.bad == WhenUnreadable::Zero)
        return 0.0;
    refusal = QStringLiteral("%1 (posición %2) no es un número válido: '%3'")
                  .arg(QLatin1String(f.column))
                  .arg(f.pos)
                  .arg(text);
    return {};
}

QString insertSql() {
    QStringList columnas = {QStringLiteral("Periodo"), QStringLiteral("Rut_Cia"),
                            QStringLiteral("DV_Rut_Cia")};
    for (const VarField& f : kOperationFields)
        columnas << QLatin1String(f.column);
    columnas << QStringLiteral("Tipo_Archivo");
    QStringList parametros;
    for (int i = 0; i < columnas.size(); ++i)
        parametros << QStringLiteral(":c%1").arg(i);
    return QStringLiteral("INSERT INTO VAR_DET_OPE (%1) VALUES (%2)")
        .arg(columnas.join(QStringLiteral(", ")), parametros.join(QStringLiteral(", ")));
}

struct VarHeader {
    double periodo = 0;
    double rut = 0;
    QString dv;
};

}  // namespace

VarLoadOutcome loadVarOperations(const QStringList& archivos, core::Progress& progress,
                                 const VarFileStarted& fileStarted) {
    VarLoadOutcome out;
    core::Query insert(dmBaseDatos().Conexion_BaseDatos);
    insert.prepare(insertSql());
    int n = 0;
    for (const QString& archivo : archivos) {
        ++n;
        if (fileStarted)
            fileStarted(archivo, n, static_cast<int>(archivos.size()));
        progress.setText(QStringLiteral("Leyendo archivo"));
        session::reg::LoadRun run(kVarOperationsCaption, session::reg::LoadTransaction::PerRecord);
        run.emptyFileLoads = true;
        VarHeader cabecera;  // until a header line: period and tax id 0, no check digit
        QString rechazo;
        run.started = [&](int total) {
            progress.start(QStringLiteral("Total: %1 registros.").arg(total), total);
        };
        // A refused line ends the load: the lines before it stay stored.
        run.refused = [&](int linea, const QString& razon) {
            rechazo = QStringLiteral("Archivo %1, línea %2: %3").arg(archivo).arg(linea).arg(razon);
        };
        run.cancelled = [&] { return !rechazo.isEmpty() || progress.cancelled(); };
        const session::reg::LoadOutcome fin =
            run.run(archivo, [&](const session::reg::LoadLine& line, core::Database&) {
                progress.setRecord(line.number);
                const QString tipo = line.text.left(1);
                QString razon;
                if (tipo == QLatin1String("1")) {
                    const QVariant rut = valueOf(line.text, kHeaderRut, razon);
                    const QVariant periodo = valueOf(line.text, kHeaderPeriodo, razon);
                    if (!razon.isEmpty())
                        return razon;
                    cabecera = {periodo.toDouble(), rut.toDouble(),
                                valueOf(line.text, kHeaderDv, razon).toString()};
                    return QString();
                }
                if (tipo != QLatin1String("2"))
                    return QString();
                int c = 0;
                const auto bind = [&](const QVariant& v) { insert.bind(QStringLiteral(":c%1").arg(c++), v); };
                bind(cabecera.periodo);
                bind(cabecera.rut);
                bind(cabecera.dv);
                for (const VarField& f : kOperationFields) {
                    const QVariant v = valueOf(line.text, f, razon);
                    if (!razon.isEmpty())
                        return razon;
                    bind(v);
                }
                bind(QStringLiteral("PI"));
                insert.exec();
                ++out.filas;
                return QString();
            });
        progress.finish();
        if (!rechazo.isEmpty()) {
            core::ui().error(kVarOperationsCaption, rechazo);
            out.fin = VarLoadOutcome::Fin::Rechazado;
            return out;
        }
        if (fin == session::reg::LoadOutcome::Failed) {
            out.fin = VarLoadOutcome::Fin::Fallido;
            return out;
        }
        if (fin == session::reg::LoadOutcome::Cancelled) {
            out.fin = VarLoadOutcome::Fin::Abortado;
            return out;
        }
        ++out.archivos;
    }
    return out;
}

QTime estimatedEnd(const QTime& inicio, const QTime& ahora, int leidas, int total) {
    if (leidas <= 0)
        return ahora;
    const qint64 transcurrido = inicio.msecsTo(ahora);
    return inicio.addMSecs(static_cast<int>(transcurrido * total / leidas));
}

}  // namespace annexes_var
