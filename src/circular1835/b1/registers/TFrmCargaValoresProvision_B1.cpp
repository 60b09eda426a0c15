#include "circular1835/b1/registers/TFrmCargaValoresProvision_B1.h"

#include <QLineEdit>
#include <QPushButton>

#include "core/db/Database.h"
#include "investments/DM_ComunInversiones.h"
#include "reports/export/TemplateFile.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/DM_Codigos_generales.h"
#include "session/lookups/DM_Identidad_Direccion.h"

namespace circular1835 {

namespace {

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// An optional number: empty or one blank is 0.
bool optionalNumber(const QString& field, double& value) {
    value = 0;
    if (field.isEmpty() || field == u" ") return true;
    return reports::fileAmount(field.trimmed(), value);
}

}  // namespace

TFrmCargaValoresProvision_B1::TFrmCargaValoresProvision_B1(QWidget* parent)
    : FileLoadWindow(QStringLiteral("Carga Valores desde Archivo"), parent, 60, Forms::SeparatedOnly) {
    setObjectName(QStringLiteral("FrmCargaValoresProvision_B1"));
    nameControls("Btn_Cargar", "", "", "", "");
    Btn_Estru_Csv->hide();
    useModuleErrors(QStringLiteral("ERRORES EN LECTURA DE ARCHIVO PROVISION/DETERIORO/IMPAIRMENT"));
    browseFilter = QStringLiteral("Csv Files (*.csv);;All files (*)");
    FilenameEdit1->setText(QStringLiteral("*.csv"));
}

void TFrmCargaValoresProvision_B1::loadLine(const Line& line) {
    const QStringList& f = line.fields;
    const QString at = QStringLiteral(" Linea (%1").arg(line.number);
    const auto column = [&](const char* ending) { return at + QString::fromLatin1(ending); };

    QString empresa = f.value(11).trimmed();
    if (empresa.isEmpty()) {
        empresa = DM_Variables_Menu().sEmpresa_Usuario;
    } else {
        QString razon, fantasia, nombres, credencial;
        bool found = false;
        DM_Identidad_Direccion().Leer_Identidad(empresa, QStringLiteral(" "), razon, fantasia, nombres, credencial, found);
        if (!found)
            return addModuleError(column(") Columna (12)"),
                                  QStringLiteral("Código identidad ") + quoted(empresa) + QStringLiteral(" No existe."));
    }
    const TDateTime fecha = reports::fileDate(f.value(0), false);
    if (fecha == core::kNullDate)
        return addModuleError(column(") Columna (1)"), QStringLiteral("Fecha no invalida ") + quoted(f.value(0)));
    double item = 0;
    if (!reports::fileAmount(f.value(3).trimmed(), item))
        return addModuleError(column(") Columna (4)"), QStringLiteral("Item OMD no valido ") + quoted(f.value(3)));
    const QString transaccion = f.value(1).trimmed();
    const QString folio = f.value(2).trimmed();
    if (!DM_ComunInversiones().Existe_Folio_Item_Compra(empresa, transaccion, folio, item))
        return addModuleError(column(") Columna (12) (2) (3) (4)"),
                              QStringLiteral("Operación no existe ") + quoted(empresa) + QLatin1Char('-') +
                                  quoted(transaccion) + QLatin1Char(' ') + quoted(folio) + QLatin1Char('-') +
                                  quoted(QString::number(item, 'g', 15)) + QStringLiteral(" \""));
    const QString proceso = f.value(4).trimmed();
    QString descripcion;
    bool found = false;
    DM_Codigos_generales().Leer_Codigo_General(QStringLiteral("PROCPROV"), proceso, descripcion, found);
    if (!found)
        return addModuleError(column(") Columna (5)"), QStringLiteral("Codigo proceso no valido ") + quoted(proceso) +
                                                           QStringLiteral(" para Cod. General PROCPROV"));
    double valor = 0;
    if (!reports::fileAmount(f.value(6).trimmed(), valor))
        return addModuleError(column(") Columna (7)"),
                              QStringLiteral("Valor deterioro no valido ") + quoted(f.value(6).trimmed()));
    const QString modelo = f.value(7).trimmed();
    if (modelo != u"SI" && modelo != u"NO")
        return addModuleError(column(") Columna (8)"), QStringLiteral("Modelo Propio no valido ") + quoted(modelo) +
                                                           QStringLiteral(" Debe ser SI o NO"));
    double stage = 0, precio = 0, unitario = 0;
    if (!optionalNumber(f.value(8), stage))
        return addModuleError(column(") Columna (9)"),
                              QStringLiteral("Stage ") + quoted(f.value(8).trimmed()) + QStringLiteral(" Debe ser numérico"));
    if (!optionalNumber(f.value(9), precio))
        return addModuleError(column(") Columna (10)"), QStringLiteral("Precio Deterioro ") + quoted(f.value(9).trimmed()) +
                                                            QStringLiteral(" Debe ser numérico"));
    if (!optionalNumber(f.value(10), unitario))
        return addModuleError(column(") Columna (11)"), QStringLiteral("Deterioro unitario") +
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
        del.prepare(QStringLiteral("DELETE FROM YQ_RES_PROV_IMPAIRMENT WHERE Empresa = :e AND Transaccion = :t"
                                   " AND Folio_Interno = :f AND Item_Omd = :i AND Fecha_Desde = :d AND Codigo_Proceso = :p"));
        bindKey(del);
        del.exec();
        core::Query ins = db.query();
        ins.prepare(QStringLiteral("INSERT INTO YQ_RES_PROV_IMPAIRMENT (Empresa, Transaccion, Folio_Interno, Item_Omd,"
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
