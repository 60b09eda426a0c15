#include "circular1835/b2/registers/TFrmCargaValoresProvision_B2.h"

#include "circular1835/b2/registers/DM_Ayuda_Nemotecnicos_RVari.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "reports/export/TemplateFile.h"
#include "session/DM_Global_Var.h"
#include "session/lookups/DM_Ayuda_Monedas.h"
#include "session/lookups/DM_Carteras.h"

namespace circular1835 {

TFrmCargaValoresProvision_B2::TFrmCargaValoresProvision_B2(QWidget* parent)
    : ProvisionLoadWindow("FrmCargaValoresProvision_B2", "BitBtn1",
                          QStringLiteral("ERRORES EN LECTURA DE ARCHIVO PROVISION/DETERIORO/IMPAIRMENT (B2)"),
                          parent) {}

void TFrmCargaValoresProvision_B2::loadLine(const Line& line) {
    const QStringList& f = line.fields;
    const std::optional<LineStart> start = lineStart(line, 7);
    if (!start)
        return;
    const QString empresa = start->empresa;
    const TDateTime fecha = start->fecha;
    const QString cartera = f.value(1).trimmed();
    QString descripcion, cliente, monedaCartera, prorrateo;
    bool found = false;
    DM_Carteras().Leer_Cartera(empresa, cartera, descripcion, cliente, monedaCartera, prorrateo, found);
    if (!found)
        return addModuleError(where(line, 2), QStringLiteral("Cartera no inválida ") + quoted(f.value(1)));
    const QString nemotecnico = f.value(2).trimmed();
    QString nombre;
    dmAyuda_Nemotecnicos_RVari().Leer_Nemotecnico_RVari(QString(), nemotecnico, nombre,
                                                        DM_Global_Var().dfecha_hora, found);
    if (!found)
        return addModuleError(where(line, 3), QStringLiteral("Nemotecnico no válido ") + quoted(f.value(2)));
    const QString moneda = f.value(4).trimmed();
    if (!DM_Ayuda_Monedas().Existe_moneda(moneda, QStringLiteral("M")) &&
        !DM_Ayuda_Monedas().Existe_moneda(moneda, QStringLiteral("I")))
        return addModuleError(where(line, 5), QStringLiteral("Moneda no válida \"") + moneda);
    const std::optional<double> provision = amount(line, 5, QStringLiteral("Valor Provision no válido "));
    if (!provision)
        return;
    const double valor = *provision;
    const std::optional<QString> propio = ownModel(line, 6, QStringLiteral("Modelo Propio no válido "));
    if (!propio)
        return;
    const QString modelo = *propio;

    writeRow([&](core::Database& db) {
        const auto bindKey = [&](core::Query& q) {
            q.bindDate(QStringLiteral(":Fecha_Desde"), fecha);
            q.bind(QStringLiteral(":Cartera"), cartera);
            q.bind(QStringLiteral(":Nemotecnico"), nemotecnico);
            q.bind(QStringLiteral(":Moneda"), moneda);
            q.bind(QStringLiteral(":Empresa"), empresa);
        };
        core::Query del = db.query();
        del.prepare(QStringLiteral(
            "DELETE FROM YQ_RES_PROV_IMPAIRMENT_B2 WHERE Fecha_Desde = :Fecha_Desde AND Cartera = :Cartera"
            " AND Nemotecnico = :Nemotecnico AND Moneda = :Moneda AND Empresa = :Empresa"));
        bindKey(del);
        del.exec();
        core::Query ins = db.query();
        ins.prepare(QStringLiteral(
            "INSERT INTO YQ_RES_PROV_IMPAIRMENT_B2 (EMPRESA, CARTERA, NEMOTECNICO, FECHA_DESDE, FECHA_HASTA,"
            " CODIGO_PROCESO, MONEDA, VALOR, TIPO_CARGA, MODELO_PROPIO) VALUES (:Empresa, :Cartera,"
            " :Nemotecnico, :Fecha_Desde, :Fecha_Hasta, :Codigo_Proceso, :Moneda, :Valor, '2', :Modelo)"));
        bindKey(ins);
        ins.bindDate(QStringLiteral(":Fecha_Hasta"), fecha);
        ins.bind(QStringLiteral(":Codigo_Proceso"),
                 f.value(3).trimmed().left(10));  // unchecked: cut to its column
        ins.bind(QStringLiteral(":Valor"), valor);
        ins.bind(QStringLiteral(":Modelo"), modelo);
        ins.exec();
    });
}

}  // namespace circular1835
