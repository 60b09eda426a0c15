#pragma once
// "Mantenedor de  Prestamos": the loans of the user's company, each with its insurance shown and
// edited one period at a time, and the loads of both from separated text files.

#include <QHash>
#include <QWidget>

#include "circular1835/b12_b14/LoanLoads.h"
#include "circular1835/b12_b14/LoanStore.h"
#include "session/register/RecordEditor.h"

#include "core/QtForward.h"

namespace circular1835::b12 {

class TFrmValoresB12 : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmValoresB12(QWidget* parent = nullptr);

    QComboBox* Ed_Cartera = nullptr;
    QLineEdit* Ed_Codigo_Prestamo = nullptr;
    QLineEdit* Ed_Fecha_Prestamo = nullptr;
    QLineEdit* Ed_Fecha_Vencimiento = nullptr;
    QPushButton* Btn_Ayuda = nullptr;
    QPushButton* Btn_Ayuda_Seguros = nullptr;
    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Confirma = nullptr;
    QPushButton* BTN_Cancela = nullptr;
    QPushButton* BTN_Salir = nullptr;
    QPushButton* BTN_Excel1 = nullptr;
    QLineEdit* FilenameEdit1 = nullptr;  // loans file
    QPushButton* BitBtn1 = nullptr;      // "&Carga"
    QPushButton* BtnTXTVig = nullptr;    // "&Estructura"
    QLineEdit* FilenameEdit2 = nullptr;  // insurance file
    QPushButton* BitBtn4 = nullptr;      // "&Carga Seguros"
    QPushButton* BitBtn5 = nullptr;      // "&Estructura Seguros"
    QPushButton* BtnAbortar = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Lbl_Progreso = nullptr;
    QLabel* Lbl_Resumen = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QTableWidget* Grid_Seguros = nullptr;  // T_Temp_seguros

    session::reg::RecordEditor editor;
    LoanLoads cargas;
    // The folder the templates are written to (the program's current one).
    QString carpetaEstructuras;

    // The loan fields by column name (line edits and lookup combos).
    QWidget* field(const QString& column) const { return fields_.value(column); }
    void setText(const QString& column, const QString& text);
    QString text(const QString& column) const;

    void Btn_AyudaClick();
    void Btn_Ayuda_SegurosClick();
    void BTN_InsertarClick();
    void BTN_ModificarClick();
    bool BTN_ConfirmaClick();
    void BTN_CancelaClick();
    bool BTN_EliminarClick();
    void BTN_Excel1Click();
    void Ed_PensionadoExit();
    void BitBtn1Click();
    void BtnTXTVigClick();
    void BitBtn4Click();
    void BitBtn5Click();

    // The loan chosen in the search: its row and its latest insurance period.
    void showLoan(const QString& codigo);

  private:
    // The window's parts, built in the order Tab walks them.
    void createLoanKeys();
    void createRecordButtons();
    void createLoadControls();
    QLayout* headerLayout();
    void buildLoanPages(QWidget* deudor, QWidget* prestamo);
    void buildInsurancePage(QWidget* seguros);
    QLayout* recordBar();
    void connectButtons();
    void followLoads();
    void fillLists();
    void browseFile(QLineEdit* edit);

    void showState(session::reg::RecordEditor::State s);
    void clearScreen();
    bool validate();
    LoanValues loanOnScreen() const;
    void showInsurance(const QList<InsurancePeriodRow>& rows);
    // The grid's rows; false after telling which row holds something that is no date.
    bool insuranceOnScreen(QList<InsurancePeriodRow>& rows);
    void appendInsuranceRow();
    void setLoading(bool loading);

    QPushButton* buscar1_ = nullptr;  // the loans file's browse button
    QHash<QString, QWidget*> fields_;
    QStringList seguros_;                           // the kinds of list SEGUROS
    QList<InsurancePeriodRow> seguros_pendientes_;  // the grid's rows the checks accepted
    TDateTime fechaPrestamo_ = 0;
    TDateTime fechaVencimiento_ = 0;
    bool cancelLoad_ = false;
};

}  // namespace circular1835::b12
