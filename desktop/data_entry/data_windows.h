#pragma once
// TDataWindows: the data windows of the Data menu, each created on first use
// and shown again while it exists. Reload makes every open window show the
// project again; the application calls it when the unit system or the design
// method changes and when the project is replaced.
#include <QObject>
#include <QPointer>

namespace korvan::desk::ui {

class TDataForm;
class TDlgOptions;
class TDlgSoilLayers;
class TDesktopHost;
class TdlgTitle;
class TfrmDesignCharts;
class TfrmDesignLoad;
class TfrmPenetration;
class TfrmSafetyFactor;
class TfrmShaftpeneta;
class TfrmVaryLength;
class TfrmWaterDepth;

class TDataWindows : public QObject {
    Q_OBJECT
public:
    // Owned by the host's parent widget.
    explicit TDataWindows(TDesktopHost& host);

    TdlgTitle* ShowTitle();
    TfrmShaftpeneta* ShowShaftProperties();
    TDlgSoilLayers* ShowSoilLayers();
    TfrmSafetyFactor* ShowSafetyFactor();
    // The shaft-length window; the design-load window closes.
    TfrmPenetration* ShowShaftLength();
    // The design-load window; the shaft-length window closes.
    TfrmDesignLoad* ShowDesignLoad();
    TfrmWaterDepth* ShowWaterTable();
    TfrmVaryLength* ShowVaryLength();
    TfrmDesignCharts* ShowDesignCharts();
    TDlgOptions* ShowOptions();
    // The modal t-z printing window.
    void ShowTZPrint();

    // The windows that exist.
    QList<TDataForm*> Open() const;

public slots:
    void Reload();

private:
    template <class T>
    T* ShowChild(QPointer<T>& slot);
    template <class T>
    T* ShowWindow(QPointer<T>& slot);

    TDesktopHost& fHost;
    QPointer<TdlgTitle> fTitle;
    QPointer<TfrmShaftpeneta> fShaft;
    QPointer<TDlgSoilLayers> fLayers;
    QPointer<TfrmSafetyFactor> fSafety;
    QPointer<TfrmPenetration> fLength;
    QPointer<TfrmDesignLoad> fLoad;
    QPointer<TfrmWaterDepth> fWater;
    QPointer<TfrmVaryLength> fVary;
    QPointer<TfrmDesignCharts> fCharts;
    QPointer<TDlgOptions> fOptions;
};

}  // namespace korvan::desk::ui
