#include "circular1835/b1/registers/TFrmCargaValoresProvision_B1.h"

#include "core/db/Database.h"
#include "investments/DM_ComunInversiones.h"
#include "reports/export/TemplateFile.h"
#include "session/lookups/DM_Codigos_generales.h"

namespace circular1835 {

namespace {

// An optional number: empty or one blank is 0.
bool optionalNumber(const QString& field, double& value) {
    value = 0;
    if (field.isEmpty() || field == u" ")
        return true;
    return reports::fileAmount(field.trimmed(), value);
}

}  // namespace

TFrmCargaValoresProvision_B1::TFrmCargaValoresProvision_B1(QWidget* parent)
    : ProvisionLoadWindow("FrmCargaValoresProvision_B1", "Btn_Cargar",
                          QStringLiteral("ERRORES EN LECTURA DE ARCHIVO PROVISION/DETERIORO/IMPAIRMENT"),
                          parent) {}

void TFrmCargaValoresProvision_B1::loadLine(const Line& line) {
    const QStringList& f = line.fields;
    const std::optional<LineStart> start = lineStart(line, 11);
    if (!start)
        return;
    const QString empresa = start->empresa;
    const TDateTime fecha = start->fecha;
    double item = 0;
    if (!reports::fileAmount(f.value(3).trimmed(), item))
        return addModuleError(where(line, 4), QStringLiteral("Item OMD no valido ") + quoted(f.value(3)));
    const QString transaccion = f.value(1).trimmed();
    const QString folio = f.value(2).trimmed();
    if (!DM_ComunInversiones().Existe_Folio_Item_Compra(empresa, transaccion, folio, item))
        return addModuleError(where(line, QStringLiteral("(12) (2) (3) (4)")),
                              QStringLiteral("Operación no existe ") + quoted(empresa) + QLatin1Char('-') +
                                  quoted(transaccion) + QLatin1Char(' ') + quoted(folio) + QLatin1Char('-') +
                                  quoted(QString::number(item, 'g', 15)) + QStringLiteral(" \""));
    const QString proceso = f.value(4).trimmed();
    QString descripcion;
    bool found = false;
    DM_Codigos_generales().Leer_Codigo_General(QStringLiteral("PROCPROV"), proceso, descripcion, found);
    if (!found)
        return addModuleError(where(line, 5), QStringLiteral("Codigo proceso no valido ") + quoted(proceso) +
                                                  QStringLiteral(" para Cod. General PROCPROV"));
    const std::optional<double> deterioro = amount(line, 6, QStringLiteral("Valor deterioro no valido "));
    if (!deterioro)
        return;
    const double valor = *deterioro;
    const std::optional<QString> propio = ownModel(line, 7, QStringLiteral("Modelo Propio no valido "));
    if (!propio)
        return;
    const QString modelo = *propio;
    double stage = 0, precio = 0, unitario = 0;
    if (!optionalNumber(f.value(8), stage))
        return addModuleError(where(line, 9), QStringLiteral("Stage ") + quoted(f.value(8).trimmed()) +
                                                  QStringLiteral(" Debe ser numérico"));
    if (!optionalNumber(f.value(9), precio))
        return addModuleError(where(line, 10), QStringLiteral("Precio Deterioro ") +
                                                   quoted(f.value(9).trimmed()) +
                                                   QStringLiteral(" Debe ser numérico"));
    if (!optionalNumber(f.value(10), unitario))
        return addModuleError(where(line, 11), QStringLiteral("Deterioro unitario") +
                                                   quoted(f.value(10).trimmed()) +
                                                   QStringLiteral(" Debe ser numérico"));

    writeRow([&](core::Database& db) {
        const auto bindKey = [&](core::Query& q) {
            q.bind(QStringLiteral(":e"), empresa);
            q.bind(QStringLiteral(":t"), transaccion);
            q.bind(QStringLiteral(":f"), folio);
            q.bind(QStringLiteral(":i"), item);
            q.bindDate(QStringLiteral(":d"), fecha);
            q.bind(QStringLiteral(":p"), proceso);
        };
        core::Query del = db.query();
        del.prepare(QStringLiteral(
            "DELETE FROM YQ_RES_PROV_IMPAIRMENT WHERE Empresa = :e AND Transaccion = :t"
            " AND Folio_Interno = :f AND Item_Omd = :i AND Fecha_Desde = :d AND Codigo_Proceso = :p"));
        bindKey(del);
        del.exec();
        core::Query ins = db.query();
        ins.prepare(QStringLiteral(
            "INSERT INTO YQ_RES_PROV_IMPAIRMENT (Empresa, Transaccion, Folio_Interno, Item_Omd,"
            " Fecha_Desde, Fecha_Hasta, Codigo_Proceso, Moneda, Valor, Tipo_Carga, Modelo_Propio,"
            " Stage, Precio, DETERIORO_UNITARIO) VALUES (:e, :t, :f, :i, :d, :h, :p, :m, :v, '2',"
            " :mp, :s, :pr, :du)"));
        bindKey(ins);
        ins.bindDate(QStringLiteral(":h"), fecha);
        ins.bind(QStringLiteral(":m"), f.value(5).trimmed().left(15));  // unchecked: cut to its column
        ins.bind(QStringLiteral(":v"), valor);
        ins.bind(QStringLiteral(":mp"), modelo);
        ins.bind(QStringLiteral(":s"), stage);
        ins.bind(QStringLiteral(":pr"), precio);
        ins.bind(QStringLiteral(":du"), unitario);
        ins.exec();
    });
}

}  // namespace circular1835
