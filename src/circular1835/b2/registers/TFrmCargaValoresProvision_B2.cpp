#include "circular1835/b2/registers/TFrmCargaValoresProvision_B2.h"

#include <QLineEdit>
#include <QPushButton>

#include "circular1835/b2/registers/DM_Ayuda_Nemotecnicos_RVari.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "reports/export/TemplateFile.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/DM_Ayuda_Monedas.h"
#include "session/lookups/DM_Carteras.h"
#include "session/lookups/DM_Identidad_Direccion.h"

namespace circular1835 {

namespace {

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

}  // namespace

TFrmCargaValoresProvision_B2::TFrmCargaValoresProvision_B2(QWidget* parent)
    : FileLoadWindow(QStringLiteral("Carga Valores desde Archivo"), parent, 60, Forms::SeparatedOnly) {
    setObjectName(QStringLiteral("FrmCargaValoresProvision_B2"));
    nameControls("BitBtn1", "", "", "", "");
    Btn_Estru_Csv->hide();
    useModuleErrors(QStringLiteral("ERRORES EN LECTURA DE ARCHIVO PROVISION/DETERIORO/IMPAIRMENT (B2)"));
    browseFilter = QStringLiteral("Csv Files (*.csv);;All files (*)");
    FilenameEdit1->setText(QStringLiteral("*.csv"));
}

void TFrmCargaValoresProvision_B2::loadLine(const Line& line) {
    const QStringList& f = line.fields;
    const auto column = [&](int c) { return QStringLiteral(" Linea (%1) Columna (%2)").arg(line.number).arg(c); };

    QString empresa = f.value(7).trimmed();
    if (empresa.isEmpty()) {
        empresa = DM_Variables_Menu().sEmpresa_Usuario;
    } else {
        QString razon, fantasia, nombres, credencial;
        bool found = false;
        DM_Identidad_Direccion().Leer_Identidad(empresa, QStringLiteral(" "), razon, fantasia, nombres, credencial, found);
        if (!found)
            return addModuleError(column(8), QStringLiteral("Código identidad ") + quoted(empresa) + QStringLiteral(" No existe."));
    }
    const TDateTime fecha = reports::fileDate(f.value(0), false);
    if (fecha == core::kNullDate) return addModuleError(column(1), QStringLiteral("Fecha no invalida ") + quoted(f.value(0)));
    const QString cartera = f.value(1).trimmed();
    QString descripcion, cliente, monedaCartera, prorrateo;
    bool found = false;
    DM_Carteras().Leer_Cartera(empresa, cartera, descripcion, cliente, monedaCartera, prorrateo, found);
    if (!found) return addModuleError(column(2), QStringLiteral("Cartera no inválida ") + quoted(f.value(1)));
    const QString nemotecnico = f.value(2).trimmed();
    QString nombre;
    dmAyuda_Nemotecnicos_RVari().Leer_Nemotecnico_RVari(QString(), nemotecnico, nombre, DM_Global_Var().dfecha_hora, found);
    if (!found) return addModuleError(column(3), QStringLiteral("Nemotecnico no válido ") + quoted(f.value(2)));
    const QString moneda = f.value(4).trimmed();
    if (!DM_Ayuda_Monedas().Existe_moneda(moneda, QStringLiteral("M")) &&
        !DM_Ayuda_Monedas().Existe_moneda(moneda, QStringLiteral("I")))
        return addModuleError(column(5), QStringLiteral("Moneda no válida \"") + moneda);
    double valor = 0;
    if (!reports::fileAmount(f.value(5).trimmed(), valor))
        return addModuleError(column(6), QStringLiteral("Valor Provision no válido ") + quoted(f.value(5).trimmed()));
    const QString modelo = f.value(6).trimmed();
    if (modelo != u"SI" && modelo != u"NO")
        return addModuleError(column(7), QStringLiteral("Modelo Propio no válido ") + quoted(modelo) +
                                             QStringLiteral(" Debe ser SI o NO"));

    writeRow([&](core::Database& db) {
        const auto bindKey = [&](core::Query& q) {
            q.bindDate(QStringLiteral(":Fecha_Desde"), fecha);
            q.bind(QStringLiteral(":Cartera"), cartera);
            q.bind(QStringLiteral(":Nemotecnico"), nemotecnico);
            q.bind(QStringLiteral(":Moneda"), moneda);
            q.bind(QStringLiteral(":Empresa"), empresa);
        };
        core::Query del = db.query();
        del.prepare(QStringLiteral("DELETE FROM YQ_RES_PROV_IMPAIRMENT_B2 WHERE Fecha_Desde = :Fecha_Desde AND Cartera = :Cartera"
                                   " AND Nemotecnico = :Nemotecnico AND Moneda = :Moneda AND Empresa = :Empresa"));
        bindKey(del);
        del.exec();
        core::Query ins = db.query();
        ins.prepare(QStringLiteral("INSERT INTO YQ_RES_PROV_IMPAIRMENT_B2 (EMPRESA, CARTERA, NEMOTECNICO, FECHA_DESDE, FECHA_HASTA,"
                                   " CODIGO_PROCESO, MONEDA, VALOR, TIPO_CARGA, MODELO_PROPIO) VALUES (:Empresa, :Cartera,"
                                   " :Nemotecnico, :Fecha_Desde, :Fecha_Hasta, :Codigo_Proceso, :Moneda, :Valor, '2', :Modelo)"));
        bindKey(ins);
        ins.bindDate(QStringLiteral(":Fecha_Hasta"), fecha);
        ins.bind(QStringLiteral(":Codigo_Proceso"), f.value(3).trimmed().left(10));  // unchecked: cut to its column
        ins.bind(QStringLiteral(":Valor"), valor);
        ins.bind(QStringLiteral(":Modelo"), modelo);
        ins.exec();
    });
}

}  // namespace circular1835
