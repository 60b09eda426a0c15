// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b3_b4_b6/B4WriteStep.h"

#include <QDate>
#include <QHash>
#include <memory>

#include "circular1835/b3_b4_b6/B4Layout.h"
#include "circular1835/b3_b4_b6/B4ReadStep.h"
#include "circular1835/b3_b4_b6/B4WorkRow.h"
#include "generator/GeneratorFile.h"
#include "core/db/Database.h"
#include "core/db/Dialect.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

struct Selection {
    QString sql;
    core::Params params;
};

// A yyyymmdd number of the external table as a date.
QString externalDate(const QString& column) {
    const core::Dialect& d = db().dialect();
    const QString text = QStringLiteral("CAST(") + column + QStringLiteral(" AS VARCHAR(20))");
    return QStringLiteral("CASE WHEN ") + column + QStringLiteral(" IS NULL OR ") + column +
           QStringLiteral(" = 0 THEN NULL ELSE ") +
           d.concat({d.substring(text, 1, 4), QStringLiteral("'-'"), d.substring(text, 5, 2), QStringLiteral("'-'"),
                     d.substring(text, 7, 2)}) +
           QStringLiteral(" END");
}

// The external rows' expressions in the work table's column order; a column not named here is the
// external column of the same name.
QString externalSelect() {
    static const QHash<QString, QString> expressions{
        {"Empresa", ":extEmpresa"},
        {"Cartera", "'XX'"},
        {"Fecha_Proceso", ":extFecha"},
        {"Transaccion", "' '"},
        {"Folio_Interno", "'0'"},
        {"Item_Omd", "0"},
        {"Local_b4", "x.Local"},
        {"Obra_en_Construcci", "x.OBRA_EN_CONSTRUCCION"},
        {"Tipo_Inmueble", "x.Tipo_de_Inmueble"},
        {"Porcen_Uso_Propio", "x.Porcentaje_Uso_Propio"},
        {"Tipo_Instrumento_txt", "x.Tipo_Instrumento"},
        {"Nemotecnico_txt", "x.Codigo_Nemotecnico"},
        {"Codigo_Externo", "' '"},
        {"Relacion", "x.Relacionado"},
        {"Pais", "' '"},
        {"Compra_Entidad_Rel", "x.Compra_Entidad_Relacionada"},
        {"Moneda_Braiz", "'UF'"},
        {"Depreciacion_Acumu", "x.Depreciacion_Acumulada"},
        {"Valor_Contable", "x.Costo_Corregido_y_depreciado"},
        {"Provision", "x.Deterioro"},
        {"Prohibicion_Gravamen", "x.Prohibicion_o_Gravamen"},
        {"Nombre_Tasador_1", "x.Nombre_del_Tasador_1"},
        {"Nombre_Tasador_2", "x.Nombre_del_Tasador_2"},
        {"Tipo_fondo", "x.ACTIVO_RESPALDA_RESERVA_VALOR_DE_FONDO"},
        {"descripcion_fondo", "x.NOMBRE_DEL_FONDO"},
    };
    QStringList columns;
    for (const core::WorkColumn& c : B4WorkRow::table().columns) {
        const QString name = QLatin1String(c.name);
        QString e = expressions.value(name, QStringLiteral("x.") + name);
        if (name == QLatin1String("Fecha_de_Compra") || name.startsWith(QLatin1String("Fecha_Tasacion"))) {
            e = externalDate(QStringLiteral("x.") + name);
        }
        columns << e + QStringLiteral(" AS ") + name;
    }
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
           QStringLiteral(", 1 AS Orden FROM YQ_EXTERNA_B4 x WHERE x.PERIODO = :extPeriodo");
}

// The work rows of the run (the VaR variant: of the rolls picked at the process date), then the
// month's external rows when the company loads them.
Selection selectionB4(const generator::WriteRun& run, const B4WriteOptions& options) {
    Selection s;
    const QDate fecha = core::ToQDate(run.form.fechaProceso);
    s.sql = QStringLiteral("SELECT ") + core::selectColumns(B4WorkRow::table(), QStringLiteral("a.")) +
            QStringLiteral(", 0 AS Orden FROM YQ_SUP_1835_B4 a");
    if (options.bSel_Var) {
        s.sql += QStringLiteral(" JOIN YQ_SUP_148_ROLES c ON c.Empresa = a.Empresa AND c.Rol = a.Rol"
                                " AND c.Fecha_Cierre = :fechaVar");
        s.params.append({QStringLiteral(":fechaVar"), fecha});
    }
    const generator::Scope scope = generator::scopeOf(run, QStringLiteral("a."), QString());
    s.sql += QStringLiteral(" WHERE a.Fecha_Proceso = :fecha") + scope.sql;
    s.params.append({QStringLiteral(":fecha"), fecha});
    s.params << scope.params;
    s.sql = QStringLiteral("SELECT * FROM (") + s.sql;
    if (options.bCarga_Externa) {
        // UNION, not UNION ALL: a month loaded twice must not write its rows twice.
        s.sql += QStringLiteral(" UNION ") + externalSelect();
        s.params.append({QStringLiteral(":extEmpresa"), run.empresaUsuario});
        s.params.append({QStringLiteral(":extFecha"), fecha});
        s.params.append({QStringLiteral(":extPeriodo"), fecha.year() * 100 + fecha.month()});
    }
    s.sql += QStringLiteral(") t ORDER BY Orden, Fecha_Proceso, Empresa, Cartera, Rol");
    return s;
}

class B4WriteBody : public generator::WriteBody {
  public:
    explicit B4WriteBody(const B4WriteOptions& options) : options_(options) {}

    int count(const generator::WriteRun& run) override {
        const Selection s = selectionB4(run, options_);
        return generator::countRows(s.sql, s.params);
    }
    void begin(const generator::WriteRun&) override {
        insert_ = std::make_unique<generator::AsWrittenInsert>(
            QStringLiteral("YQ_SUPER_B4"), b4AsWrittenColumns(),
            [](const QString& field) { return field.startsWith(QLatin1String("fecha_")); });
    }
    void open(const generator::WriteRun& run) override {
        const Selection s = selectionB4(run, options_);
        reader_ = std::make_unique<core::WorkTableReader>(db(), s.sql, s.params);
    }
    bool next() override { return reader_->next(); }
    bool write(const std::function<void(const QString&)>& line, QString& error) override {
        reader_->read(row_);
        const B4Detail d = b4Detail(row_, options_.bCarga_Externa);
        QString record;
        if (!core::renderRecord(b4DetailLayout(), d.file, record, &error)) {
            error = QStringLiteral("Rol ") + row_.Rol.str() + QStringLiteral(": ") + error;
            return false;
        }
        line(record);
        insert_->insert(d.asWritten);
        return true;
    }

  private:
    const B4WriteOptions& options_;
    B4WorkRow row_;
    std::unique_ptr<core::WorkTableReader> reader_;
    std::unique_ptr<generator::AsWrittenInsert> insert_;
};

}  // namespace

generator::WriteOutcome generaArchivoB4(const generator::Inputs& form, const B4WriteOptions& options, bool bCierre,
                                        core::Ui& ui, core::Progress& progress) {
    generator::WriteFile file;
    file.caption = kCaptionGeneracionB4;
    file.letter = QLatin1Char('B');
    file.header = &b4HeaderLayout();
    file.trailer = &b4TrailerLayout();
    file.asWrittenTable = QStringLiteral("YQ_SUPER_B4");
    file.missingPortfolio = QStringLiteral(" Debe Seleccionar una Cartera");
    file.missingFolder = QStringLiteral("Seleccione Directorio Destino");
    file.missingIdentity = QStringLiteral("No Existe Información para Códigio de Identidad");
    if (options.bSel_Var) file.ending = QStringLiteral("_Var.TXT");
    B4WriteBody body(options);
    return generator::runWriteStep(file, form, bCierre, body, ui, progress);
}

bool exportaArchivoB4Csv(const QString& carpeta, core::Ui& ui) {
    const QString sql = QStringLiteral(
        "SELECT TIPO, ROL, DESCRIPCION_DEL_INMUEBLE, DESARROLLO_AVANCE, TIPO_GESTION, TIPO_DE_INMUEBLE, DESTINO, USO,"
        " PORCENTAJE_USO_PROPIO, TIPO_DE_INSTRUMENTO, CODIGO_NEMOTECNICO, ARRENDATARIO, RELACION, SALDO_PLAZO_ARRIENDO,"
        " MONTO_ARRIENDO, UBICACION, COMUNA, CIUDAD, FECHA_DE_COMPRA, COMPRA_ENTIDAD_REL, COSTO_ACTUALIZADO,"
        " DEPRECIACION_ACUMULADA, PLAZO_VIDA_UTIL, VALOR_CONTABLE, TASACION_1, TASACION_2, NOMBRE_DEL_TASADOR_1,"
        " NOMBRE_DEL_TASADOR_2, FECHA_TASACION_1, FECHA_TASACION_2, TOTAL_M2_TERRENO, TOTAL_M2_CONSTRUCCION,"
        " VALOR_TASACION_TERRENO_M2, VALOR_TASACION_CONSTRU_M2, PROVISION AS DETERIORO, VALOR_FINAL, COPROPIETARIA,"
        " PROHIBICION_O_GRAVAMEN, ACTIVO_RESPALDA, NOMBRE_DEL_FONDO, NOMBRE_CARTERA, TSA FROM YQ_SUPER_B4 a");
    return generator::exportCsv(sql, QStringLiteral("Archivo B4"),
                                generator::copyProposal(carpeta, QStringLiteral("B4.csv")),
                                kCaptionGeneracionB4, ui);
}

}  // namespace circular1835
