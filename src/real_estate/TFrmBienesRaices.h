#pragma once
// The property register: a company's real estate held as investment, one row of YQ_SUP_BRAIZ per
// portfolio, ROL and validity period, entered, changed, reused for a new period and deleted one at
// a time. Its buttons open the pages of the shown property (values in force, appraisals, lease
// contract, rent collection).

#include <QWidget>
#include <array>

#include "core/DateTime.h"
#include "core/db/MemTable.h"
#include "real_estate/PropertyStore.h"
#include "session/register/FieldBinding.h"
#include "session/register/RecordEditor.h"

#include "core/QtForward.h"

namespace core {
class Database;
}
namespace session::reg {
class TreeLookup;
}

namespace real_estate {

class PageFrame;
class TFrmVigenciaBRaiz;
class TFrmTasacionBRaiz;
class TFrmContratoBRaiz;
class TFrmArriendosBRaiz;
class TFrmReprogramacionBRaiz;
class TFrmDesarrolloAvance;

class TFrmBienesRaices : public QWidget {
    Q_OBJECT
  public:
    explicit TFrmBienesRaices(QWidget* parent = nullptr);

    using State = session::reg::RecordEditor::State;
    static constexpr int kKinds = 12;

    QPushButton* BTN_Insertar = nullptr;
    QPushButton* BTN_Eliminar = nullptr;
    QPushButton* BTN_Modificar = nullptr;
    QPushButton* BTN_Confirma = nullptr;
    QPushButton* BTN_Cancela = nullptr;
    QPushButton* Btn_Reutilizar = nullptr;
    QPushButton* Btn_Rol = nullptr;
    QComboBox* Cbo_Cartera = nullptr;
    QLineEdit* Ed_Rol = nullptr;
    QLineEdit* edFecha_Desde = nullptr;
    QLineEdit* edFecha_Hasta = nullptr;
    std::array<QCheckBox*, kKinds> kinds{};
    QComboBox* Cbo_Tipo_Inmueble = nullptr;
    QComboBox* Cbo_Destino = nullptr;
    QComboBox* Cbo_Uso = nullptr;
    QLineEdit* Ed_Porcen_Uso_Propio = nullptr;
    QComboBox* Cbo_Instrumento = nullptr;
    QLineEdit* Ed_Folio = nullptr;
    QLineEdit* Ed_Item = nullptr;
    QComboBox* Cbo_Tipo_Deudor = nullptr;
    QLineEdit* Ed_Codigo_Externo = nullptr;
    QLineEdit* Ed_Arrendatario = nullptr;
    QComboBox* Cbo_Relacion = nullptr;
    QLineEdit* Ed_Ubicacion = nullptr;
    // The geography is chosen in the trees; the read-only fields beside them show the codes kept.
    session::reg::TreeLookup* Tree_Comuna = nullptr;
    session::reg::TreeLookup* Tree_Ciudad = nullptr;
    session::reg::TreeLookup* Tree_Pais = nullptr;
    QLineEdit* Ed_Comuna = nullptr;
    QLineEdit* Ed_Ciudad = nullptr;
    QLineEdit* Ed_Pais = nullptr;
    QLineEdit* edFecha_Compra = nullptr;
    QComboBox* Cbo_Compra_Entidad_Rel = nullptr;
    QComboBox* Cbo_Moneda_Braiz = nullptr;
    QLineEdit* Ed_Credencial = nullptr;
    QCheckBox* Chk_Valida_Digito = nullptr;
    QLineEdit* Ed_Reg_Publico = nullptr;
    QLineEdit* Ed_Plazo = nullptr;
    QLabel* Lbl_Regulador = nullptr;
    QLineEdit* Ed_Regulador = nullptr;
    QPushButton* Btn_Regulador = nullptr;
    QPushButton* BTN_buscar_Transacciones = nullptr;
    QLineEdit* Ed_Porcentaje_Terreno = nullptr;
    QLineEdit* Ed_M2_Terreno = nullptr;
    QLineEdit* Ed_M2_Construccion = nullptr;
    QComboBox* Cbo_Tipo_Gestion = nullptr;

    // The load panel (companies that keep their register from files).
    QGroupBox* Panel_Carga = nullptr;
    QLineEdit* FilenameEdit1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* Btn_Carga = nullptr;        // the register load of Chile
    QPushButton* Btn_Carga_Peru = nullptr;   // the register load of Peru
    QPushButton* Btn_Estructura = nullptr;   // the register load's template
    QPushButton* Btn_CierraVig = nullptr;    // validity close
    QPushButton* BtnTXTVig = nullptr;        // validity close template
    QPushButton* BtnErrores = nullptr;
    core::MemTable T_Paradox;

    TFrmVigenciaBRaiz* FrmVigenciaBRaiz = nullptr;
    TFrmTasacionBRaiz* FrmTasacionBRaiz = nullptr;
    TFrmContratoBRaiz* FrmContratoBRaiz = nullptr;
    TFrmArriendosBRaiz* FrmArriendosBRaiz = nullptr;
    TFrmReprogramacionBRaiz* FrmReprogramacionBRaiz = nullptr;
    TFrmDesarrolloAvance* FrmDesarrolloAvance = nullptr;

    State state() const { return editor_.state(); }
    void insertRecord();
    void modifyRecord();
    void cancelRecord();
    void reuseRol();
    bool save();
    bool remove();
    void searchProperty();
    // Shows the company's property of that key (what choosing it in the search does).
    bool loadProperty(const QString& cartera, const QString& rol, TDateTime fechaDesde);
    // The page shown modally for the shown property; nothing unless a property is browsed.
    void openPage(PageFrame* page);

    // Field handlers: leaving the instrument checks its kind and opens the purchase link; leaving
    // the country shows the regulator for a property abroad.
    void leaveInstrument();
    void leaveCountry();
    void leaveCommune();
    void searchRegulator();
    void searchPurchase();

    // The Chilean register load from the panel's file and its template.
    void loadRegister();
    void writeRegisterTemplate();
    // The Peruvian register load from the panel's file.
    void loadPeruvianRegister();
    // The file-driven close of property periods, its template and its error report.
    void closeValidity();
    void writeValidityTemplate();
    void printErrors();

    // True when another open period of the ROL reaches into [start, end] (end null: today).
    static bool Existe_Rol_Abierto(const QString& rol, TDateTime desde, TDateTime hasta);

  protected:
    // A property being entered or changed is not dropped without asking.
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildLayout();
    void buildToolbar(QVBoxLayout* layout);
    void buildKeyFields(QGridLayout* header);
    void buildLoadPanel(QGridLayout* header);
    void buildKinds(QVBoxLayout* layout);
    void buildGeneralData(QVBoxLayout* layout);
    void buildLocation(QVBoxLayout* layout);
    void buildPageButtons(QVBoxLayout* layout);
    void connectFields();
    // The fields on screen and the columns of the register's row they show and fill.
    void bindFields();
    // False when the profile may see no portfolio (the user was told why).
    bool fillLookups();
    void setDataEnabled(bool enabled);
    void clearFields();
    void clearRecord();
    bool checkSave(QString& transaccion);
    // The instrument's kind for the register ("CLEAS", "BZ", "BZOIND"); otherwise its message is
    // shown (focus given) and "" comes back.
    QString propertyKind(const QString& instrumento, QWidget* focus);
    void showRegulator();
    // The row the fields on screen make, with the purchase's transaction the checks found.
    const core::MemTable& recordOnScreen();
    QString caption() const { return windowTitle(); }

    session::reg::RecordEditor editor_;
    core::MemTable record_;
    session::reg::FieldBinding binding_;
    QString savingTransaccion_;  // the purchase's transaction the checks of a save found
    bool bModificar = false;
    TDateTime dfecha_anterior = core::kNullDate;
    bool porcTerreno_ = false;
    bool loadPanel_ = false;
    bool cargaBraiz_ = false;  // the Chilean register load in force (else the Peruvian)
    QList<QWidget*> dataFields_;
};

}  // namespace real_estate
