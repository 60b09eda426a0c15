#include "circular1835/b1/registers/ProvisionLoadWindow.h"

#include <QLineEdit>
#include <QPushButton>

#include "reports/export/TemplateFile.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/DM_Identidad_Direccion.h"

namespace circular1835 {

ProvisionLoadWindow::ProvisionLoadWindow(const char* objectName, const char* loadButton,
                                         const QString& errorsTitle, QWidget* parent)
    : FileLoadWindow(QStringLiteral("Carga Valores desde Archivo"), parent, 60, Forms::SeparatedOnly) {
    setObjectName(QString::fromLatin1(objectName));
    nameControls(loadButton, "", "", "", "");
    Btn_Estru_Csv->hide();
    useModuleErrors(errorsTitle);
    browseFilter = QStringLiteral("Csv Files (*.csv);;All files (*)");
    FilenameEdit1->setText(QStringLiteral("*.csv"));
}

QString ProvisionLoadWindow::where(const Line& line, const QString& columns) {
    return QStringLiteral(" Linea (%1) Columna ").arg(line.number) + columns;
}

QString ProvisionLoadWindow::where(const Line& line, int column) {
    return where(line, QStringLiteral("(%1)").arg(column));
}

QString ProvisionLoadWindow::quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

std::optional<ProvisionLoadWindow::LineStart> ProvisionLoadWindow::lineStart(const Line& line,
                                                                             int companyIndex) {
    QString empresa = line.fields.value(companyIndex).trimmed();
    if (empresa.isEmpty()) {
        empresa = DM_Variables_Menu().sEmpresa_Usuario;
    } else {
        QString razon, fantasia, nombres, credencial;
        bool found = false;
        DM_Identidad_Direccion().Leer_Identidad(empresa, QStringLiteral(" "), razon, fantasia, nombres,
                                                credencial, found);
        if (!found) {
            addModuleError(
                where(line, companyIndex + 1),
                QStringLiteral("Código identidad ") + quoted(empresa) + QStringLiteral(" No existe."));
            return std::nullopt;
        }
    }
    const TDateTime fecha = reports::fileDate(line.fields.value(0), false);
    if (fecha == core::kNullDate) {
        addModuleError(where(line, 1), QStringLiteral("Fecha no invalida ") + quoted(line.fields.value(0)));
        return std::nullopt;
    }
    return LineStart{empresa, fecha};
}

std::optional<double> ProvisionLoadWindow::amount(const Line& line, int index, const QString& refusal) {
    const QString text = line.fields.value(index).trimmed();
    double value = 0;
    if (reports::fileAmount(text, value))
        return value;
    addModuleError(where(line, index + 1), refusal + quoted(text));
    return std::nullopt;
}

std::optional<QString> ProvisionLoadWindow::ownModel(const Line& line, int index, const QString& refusal) {
    const QString modelo = line.fields.value(index).trimmed();
    if (modelo == u"SI" || modelo == u"NO")
        return modelo;
    addModuleError(where(line, index + 1), refusal + quoted(modelo) + QStringLiteral(" Debe ser SI o NO"));
    return std::nullopt;
}

}  // namespace circular1835
