/*
 * Gives a test a private X screen, with a window manager and a sound server on a silent device,
 * and drives programs there as a user would. Input goes in as synthetic pointer and key events.
 * Windows, pixels, clipboard text and sound are read back through the one X connection, the
 * screen's shared file and a recorder. Starting the servers fills the environment that programs
 * under test also need, so they can start only once the constructor has returned. To time a frame,
 * vigila() comes first, then the action, then proximo_fotograma().
 */
#include "tests/real/pantalla_x.h"

#include <QDir>
#include <QFileInfo>
#include <arpa/inet.h>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <span>
#include <sys/prctl.h>
#include <thread>

// Last, since their macros clash with Qt's names.
#include <X11/XWDFile.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

namespace zempa {

using namespace std::chrono_literals;

// Polls every 5 ms. The condition is asked before the clock is looked at, so one that already
// holds returns at once, and one that never does throws after about 60 seconds.
void espera_a(const QString& que, const std::function<bool()>& condicion)
{
    const auto limite = cronometro::now() + 60s;
    while (!condicion()) {
        if (cronometro::now() > limite)
            throw std::runtime_error("waited in vain for " + que.toStdString());
        std::this_thread::sleep_for(5ms);
    }
}

proceso::proceso(const QString& orden, const QStringList& argumentos, const QProcessEnvironment& entorno)
{
    setProcessEnvironment(entorno);
    // Runs in the child between fork and exec, and the setting outlasts the exec: should the test
    // die without running destructors, the kernel kills the child too.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    start(orden, argumentos);
    if (!waitForStarted())
        throw std::runtime_error("cannot start " + orden.toStdString());
}

proceso::~proceso()
{
    // A stopped process would not act on SIGTERM until it is continued, and the wait below would
    // always end in a kill.
    envia(SIGCONT);
    terminate();
    if (!waitForFinished(3000)) {
        kill();
        waitForFinished();
    }
}

// Without a running process the id is 0, and kill(0, ...) would signal the test's own process
// group.
void proceso::envia(int señal)
{
    if (processId() > 0)
        ::kill(static_cast<pid_t>(processId()), señal);
}

// The connection, and the questions put to the window manager through properties. The error
// handler is one for the whole process. It replaces Xlib's own, which would end the test at the
// first failed request.
struct pantalla_x::conexion {
    explicit conexion(const QString& nombre) : servidor(XOpenDisplay(nombre.toUtf8()), XCloseDisplay)
    {
        if (!servidor)
            throw std::runtime_error("cannot open the display");
        // A window may vanish between two questions about it.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }

    operator Display*() const { return servidor.get(); }
    Window raiz() const { return XDefaultRootWindow(*this); }

    // The property's bytes, or none if it or the window is missing, as the zeros then stand. Xlib
    // hands over items of 32 bits as longs, so where a long has 8 bytes a list of 3 windows gives
    // 24 bytes, not 12. The limit of 1024 counts units of 4 bytes: at most 4096 bytes are read
    // from the server.
    QByteArray propiedad(Window ventana, const char* nombre) const
    {
        Atom tipo = 0;
        int bits = 0;
        unsigned long elementos = 0;
        unsigned long resto = 0;
        unsigned char* datos = nullptr;
        XGetWindowProperty(*this, ventana, XInternAtom(*this, nombre, False), 0, 1024, False, AnyPropertyType,
                           &tipo, &bits, &elementos, &resto, &datos);
        const std::unique_ptr<unsigned char, int (*)(void*)> dueño(datos, XFree);
        return {reinterpret_cast<char*>(datos),
                static_cast<qsizetype>(elementos * (bits == 32 ? sizeof(long) : 1))};
    }

    QString titulo(Window ventana) const { return QString::fromUtf8(propiedad(ventana, "_NET_WM_NAME")); }

    /// Those of the window manager's windows that have that title.
    std::vector<Window> llamadas(const QString& buscado) const
    {
        const QByteArray lista = propiedad(raiz(), "_NET_CLIENT_LIST");
        std::vector<Window> halladas;
        for (const Window ventana :
             std::span(reinterpret_cast<const Window*>(lista.constData()), lista.size() / sizeof(Window)))
            if (titulo(ventana) == buscado)
                halladas.push_back(ventana);
        return halladas;
    }

    // The window that the manager says has the focus, or 0 if it names none.
    Window activa() const
    {
        const QByteArray valor = propiedad(raiz(), "_NET_ACTIVE_WINDOW");
        return valor.isEmpty() ? 0 : *reinterpret_cast<const Window*>(valor.constData());
    }

    std::unique_ptr<Display, int (*)(Display*)> servidor;
    // Stays 0 until the first vigila(), and is then kept for the connection's life.
    Damage vigia = 0;
};

namespace {

/// In memory: on a disk the server would fault on a page at its first write after each flush of the file.
QString plantilla_en_memoria()
{
    const QString memoria = "/dev/shm";
    return (QFileInfo(memoria).isWritable() ? memoria : QDir::tempPath()) + "/zempa-XXXXXX";
}

} // namespace

/// The screen's pixels, which the server keeps in a shared file, and a copy of some of them.
class pantalla_x::memoria_de_pantalla {
public:
    // The file is an XWD dump: a header, a colour table, then the pixels. Header numbers are
    // big-endian, hence ntohl. With a header of 160 bytes and 256 colours of 12 bytes each, the
    // pixels begin at 160 + 3072 = 3232.
    explicit memoria_de_pantalla(const QString& ruta) : fichero(ruta)
    {
        const uchar* base = fichero.open(QIODevice::ReadOnly) ? fichero.map(0, fichero.size()) : nullptr;
        XWDFileHeader cabecera{};
        if (!base || fichero.size() < static_cast<qint64>(sizeof(cabecera)))
            throw std::runtime_error("cannot read the screen's memory");
        std::memcpy(&cabecera, base, sizeof(cabecera));
        ancho = static_cast<int>(ntohl(cabecera.pixmap_width));
        alto = static_cast<int>(ntohl(cabecera.pixmap_height));
        por_linea = ntohl(cabecera.bytes_per_line);
        pixeles = base + ntohl(cabecera.header_size) + size_t{ntohl(cabecera.ncolors)} * sz_XWDColor;
        anota();
    }

    // Samples the centre of each square of 16 pixels. At 800x600 that is x = 8 to 792 and y = 8 to
    // 584, 50 x 37 = 1850 pixels, few enough to compare over and over.
    void anota()
    {
        copia.clear();
        for (int y = paso / 2; y < alto; y += paso)
            for (int x = paso / 2; x < ancho; x += paso)
                copia.push_back(pixel(x, y));
    }

    /// Whether a pixel of the copy, away from the pointer, has changed since.
    bool cambiada(QPoint puntero) const
    {
        // A square of 128 pixels around the pointer: at (400, 300) it covers x 336 to 463 and y
        // 236 to 363. The pointer's own drawing is thus not taken for a change.
        const QRect tapado(puntero - QPoint(lado_puntero, lado_puntero), QSize(2, 2) * lado_puntero);
        // Runs in step with the order in which anota() filled the copy. It advances in the first
        // half of the test below, so pixels under the pointer are counted too; with the halves
        // swapped, all later comparisons would be shifted.
        size_t i = 0;
        for (int y = paso / 2; y < alto; y += paso)
            for (int x = paso / 2; x < ancho; x += paso)
                if (pixel(x, y) != copia[i++] && !tapado.contains(x, y))
                    return true;
        return false;
    }

private:
    /// Enough to see a change of anything larger than the pointer.
    static constexpr int paso = 16;
    static constexpr int lado_puntero = 64;

    // Lines are por_linea bytes apart, so the line is found in bytes and only then indexed in
    // pixels of 4 bytes. Volatile makes each call read the memory again.
    quint32 pixel(int x, int y) const
    {
        // The server writes it while this reads.
        return reinterpret_cast<const volatile quint32*>(pixeles + y * por_linea)[x];
    }

    QFile fichero; ///< Its mapping lasts as long as it is open.
    const uchar* pixeles = nullptr;
    int ancho = 0;
    int alto = 0;
    size_t por_linea = 0;
    // Line by line, as anota() visits them.
    std::vector<quint32> copia;
};

pantalla_x::pantalla_x(QSize medida) : medida(medida), carpeta_pantalla(plantilla_en_memoria())
{
    entorno.insert("PATH", qEnvironmentVariable("PATH"));
    entorno.insert("LANG", "C.UTF-8");
    entorno.insert("HOME", casa.path());
    entorno.insert("XDG_RUNTIME_DIR", casa.path());

    const QString modo = QString("%1x%2x24").arg(medida.width()).arg(medida.height());
    // The server picks a free display number itself and writes it to its standard output, so tests
    // can run side by side. With -noreset it keeps its state when its last client leaves.
    servidor_x.emplace("Xvfb",
                       QStringList{"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0", modo,
                                   "-fbdir", carpeta_pantalla.path()},
                       entorno);
    // A whole line is waited for, since half a number would name another display. "7" and its line
    // break become ":7" below.
    espera_a("the X server", [&] { return servidor_x->waitForReadyRead(100) && servidor_x->canReadLine(); });
    entorno.insert("DISPLAY", ":" + servidor_x->readLine().trimmed());
    x = std::make_unique<conexion>(entorno.value("DISPLAY"));
    puntero = QRect({}, medida).center(); // where the server puts it
    memoria = std::make_unique<memoria_de_pantalla>(carpeta_pantalla.filePath("Xvfb_screen0"));

    // The manager runs its startup command once it is up, so this file appearing means that
    // windows will be managed.
    const QString listo = casa.filePath("gestor_listo");
    gestor.emplace("openbox",
                   QStringList{"--config-file", ZEMPA_AJUSTES_GESTOR, "--startup", "touch " + listo},
                   entorno);

    const QString enchufe = casa.filePath("sonido");
    entorno.insert("PULSE_SERVER", "unix:" + enchufe);
    // A null sink needs no sound card, and its monitor, "t.monitor", is what escucha() records.
    servidor_sonido.emplace("pulseaudio",
                            QStringList{"-n", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes",
                                        "-L", "module-null-sink sink_name=t norewinds=1", "-L",
                                        "module-native-protocol-unix auth-anonymous=1 socket=" + enchufe},
                            entorno);
    espera_a("the window manager and the sound server",
             [&] { return QFile::exists(listo) && QFile::exists(enchufe); });
}

// Defined here, where conexion and memoria_de_pantalla are complete types, as deleting them
// requires.
pantalla_x::~pantalla_x() = default;

// Waits until the window of that title is the active one, not merely open, so that keys sent next
// reach it. The result is its area without the manager's frame, in screen coordinates.
QRect pantalla_x::espera_ventana(const QString& titulo)
{
    Window ventana = 0;
    espera_a("the window " + titulo, [&] {
        ventana = x->activa();
        return ventana && x->titulo(ventana) == titulo;
    });
    XWindowAttributes atributos{};
    XGetWindowAttributes(*x, ventana, &atributos);
    Window hija = 0;
    // The attributes give a position relative to the parent, which may be the manager's frame.
    // This replaces it with the position on the screen.
    XTranslateCoordinates(*x, ventana, x->raiz(), 0, 0, &atributos.x, &atributos.y, &hija);
    return {atributos.x, atributos.y, atributos.width, atributos.height};
}

// True for a managed window even if it is not active, unlike what espera_ventana() waits for.
bool pantalla_x::hay_ventana(const QString& titulo) const
{
    return !x->llamadas(titulo).empty();
}

// The window belongs to the test's own connection and is never destroyed here, so it lasts until
// that closes. Class and title are set before mapping, so that the manager finds them when it
// takes the window.
void pantalla_x::muestra_ventana_ajena(const QString& clase, const QString& titulo)
{
    const Window ventana = XCreateSimpleWindow(*x, x->raiz(), 0, 0, 300, 200, 0, 0, 0);
    QByteArray nombre = clase.toLatin1();
    XClassHint clases{nombre.data(), nombre.data()};
    XSetClassHint(*x, ventana, &clases);
    const QByteArray en_utf8 = titulo.toUtf8();
    XChangeProperty(*x, ventana, XInternAtom(*x, "_NET_WM_NAME", False),
                    XInternAtom(*x, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(en_utf8.constData()),
                    static_cast<int>(en_utf8.size()));
    XMapWindow(*x, ventana);
    XSync(*x, False);
    espera_a("the window manager to take the window " + titulo, [&] { return hay_ventana(titulo); });
}

// Only asks, through the window manager, and does not wait: the program may still put a question
// or stay open. If no window has the title, nothing is sent.
void pantalla_x::pide_cierre(const QString& titulo)
{
    pide(x->llamadas(titulo), "_NET_CLOSE_WINDOW", 0);
}

void pantalla_x::minimiza(const QString& titulo)
{
    // The property events are selected before the request goes out, or a quick manager's change
    // could be missed. If no window has the title, none comes and the wait below throws.
    const std::vector<Window> ventanas = x->llamadas(titulo);
    for (const Window ventana : ventanas)
        XSelectInput(*x, ventana, PropertyChangeMask);
    pide(ventanas, "WM_CHANGE_STATE", IconicState);
    // Until the window manager has done it: the window may come back at once.
    const Atom estado = XInternAtom(*x, "WM_STATE", False);
    // Takes only property events out of the queue, and leaves damage reports there for
    // proximo_fotograma().
    espera_a("the window to be minimised", [&] {
        XEvent cambio;
        XPending(*x);
        while (XCheckTypedEvent(*x, PropertyNotify, &cambio))
            if (cambio.xproperty.atom == estado)
                return true;
        return false;
    });
    // Later property changes would otherwise land in the queue, where proximo_fotograma() reads
    // what comes first as a damage report.
    for (const Window ventana : ventanas)
        XSelectInput(*x, ventana, NoEventMask);
}

// Requests to a window manager go to the root window with these two masks, and name the window
// they are about inside the message.
void pantalla_x::pide(const std::vector<unsigned long>& ventanas, const char* peticion, long dato)
{
    for (const Window ventana : ventanas) {
        XEvent orden{.xclient = {.type = ClientMessage,
                                 .window = ventana,
                                 .message_type = XInternAtom(*x, peticion, False),
                                 .format = 32,
                                 .data = {.l = {dato}}}};
        XSendEvent(*x, x->raiz(), False, SubstructureRedirectMask | SubstructureNotifyMask, &orden);
    }
    XFlush(*x);
}

void pantalla_x::mueve(QPoint punto)
{
    // Kept because memoria_de_pantalla::cambiada() must leave out the area around the pointer.
    puntero = punto;
    XTestFakeMotionEvent(*x, 0, punto.x(), punto.y(), 0);
    XFlush(*x);
}

// The button stays down until suelta(), so a mueve() between the two makes a drag.
void pantalla_x::pulsa()
{
    XTestFakeButtonEvent(*x, Button1, True, 0);
    XFlush(*x);
}

void pantalla_x::suelta()
{
    XTestFakeButtonEvent(*x, Button1, False, 0);
    XFlush(*x);
}

void pantalla_x::clic(QPoint punto)
{
    mueve(punto);
    pulsa();
    suelta();
}

void pantalla_x::tecla(const QString& nombre, bool mayusculas)
{
    // Qt takes a key that goes down within 10 ms of its last release for a held key repeating.
    std::this_thread::sleep_until(ultima_tecla + 20ms);
    // The name is that of an X keysym, such as "Return" or "F1". A keycode stands for the key and
    // not for its symbol, so capitals need Shift held around it.
    const KeyCode codigo = XKeysymToKeycode(*x, XStringToKeysym(nombre.toLatin1()));
    const KeyCode cambio = XKeysymToKeycode(*x, XK_Shift_L);
    if (mayusculas)
        XTestFakeKeyEvent(*x, cambio, True, 0);
    XTestFakeKeyEvent(*x, codigo, True, 0);
    XTestFakeKeyEvent(*x, codigo, False, 0);
    if (mayusculas)
        XTestFakeKeyEvent(*x, cambio, False, 0);
    // Waits until the server has handled the events, so the time noted next is not earlier than
    // the release.
    XSync(*x, False);
    ultima_tecla = cronometro::now();
}

// Letters and digits are their own keysym names, but these signs have names in words. "Ana 2"
// becomes Shift+a, n, a, space, 2. The double quote relies on a layout that has it on the
// apostrophe's key.
void pantalla_x::escribe(const QString& texto)
{
    for (const QChar letra : texto) {
        if (letra == '.')
            tecla("period");
        else if (letra == ' ')
            tecla("space");
        else if (letra == '/')
            tecla("slash");
        else if (letra == '"')
            tecla("apostrophe", true);
        else
            tecla(letra.toLower(), letra.isUpper());
    }
}

// Presses Ctrl+C in the active window and returns the text that its program then offers. The test
// first takes the clipboard for a window of its own; once the owner is another, the copy has been
// made.
QString pantalla_x::copia()
{
    const Atom portapapeles = XInternAtom(*x, "CLIPBOARD", False);
    const Atom destino = XInternAtom(*x, "ZEMPA_COPIA", False);
    const Window propia = XCreateSimpleWindow(*x, x->raiz(), 0, 0, 1, 1, 0, 0, 0);
    // What was copied before is not taken for this copy.
    XSetSelectionOwner(*x, portapapeles, propia, CurrentTime);
    std::this_thread::sleep_until(ultima_tecla + 20ms);
    const KeyCode control = XKeysymToKeycode(*x, XK_Control_L);
    const KeyCode c = XKeysymToKeycode(*x, XK_c);
    XTestFakeKeyEvent(*x, control, True, 0);
    XTestFakeKeyEvent(*x, c, True, 0);
    XTestFakeKeyEvent(*x, c, False, 0);
    XTestFakeKeyEvent(*x, control, False, 0);
    XSync(*x, False);
    ultima_tecla = cronometro::now();
    QString texto;
    espera_a("the copied text", [&] {
        if (XGetSelectionOwner(*x, portapapeles) == propia)
            return false;
        // The owner is asked to write the text into a property of our window, and reports with a
        // SelectionNotify when it has.
        XConvertSelection(*x, portapapeles, XInternAtom(*x, "UTF8_STRING", False), destino, propia,
                          CurrentTime);
        XSync(*x, False);
        XEvent respuesta;
        // An owner that does not answer within a second, or that refuses, is asked anew at the
        // next round of espera_a().
        const auto limite = cronometro::now() + 1s;
        while (!XCheckTypedWindowEvent(*x, propia, SelectionNotify, &respuesta)) {
            if (cronometro::now() > limite)
                return false;
            std::this_thread::sleep_for(5ms);
        }
        if (respuesta.xselection.property == None)
            return false;
        texto = QString::fromUtf8(x->propiedad(propia, "ZEMPA_COPIA"));
        return true;
    });
    XDestroyWindow(*x, propia);
    XSync(*x, False);
    return texto;
}

// Reads the root window, so whatever covers the zone is in the picture too. The zone must lie
// within the screen, as X refuses to read beyond it.
QImage pantalla_x::captura(const QRect& zona)
{
    XImage* leida =
        XGetImage(*x, x->raiz(), zona.x(), zona.y(), zona.width(), zona.height(), AllPlanes, ZPixmap);
    QImage imagen =
        QImage(reinterpret_cast<uchar*>(leida->data), zona.width(), zona.height(), QImage::Format_ARGB32)
            .convertToFormat(QImage::Format_RGB32);
    XDestroyImage(leida);
    return imagen;
}

// Starts afresh: what was drawn up to here is forgotten, and the next frame reported is one drawn
// later.
void pantalla_x::vigila()
{
    int base = 0;
    if (!x->vigia && XDamageQueryExtension(*x, &base, &base))
        x->vigia = XDamageCreate(*x, x->raiz(), XDamageReportRawRectangles);
    // True throws away the events already queued, old damage reports among them.
    XSync(*x, True);
    memoria->anota();
    copia_vieja = false;
}

// The next drawing on the screen, with its time and the area it covers, or nothing if none is
// reported in time. A damage report may arrive later than the pixels change, so the screen's
// memory is watched meanwhile to date the change more closely.
std::optional<pantalla_x::fotograma> pantalla_x::proximo_fotograma(std::chrono::milliseconds plazo)
{
    // Long waits are for rest, and need not keep a processor busy.
    constexpr auto vigilancia_fina = 150ms;
    const auto inicio = cronometro::now();
    std::optional<cronometro::time_point> cambio;
    pollfd espera{XConnectionNumber(*x), POLLIN, 0};
    while (!XPending(*x)) {
        // Only when nothing is reported yet, so that a backlog of reports is read at once.
        if (std::exchange(copia_vieja, false))
            memoria->anota();
        const auto ahora = cronometro::now();
        // With a limit of 1000 ms it watches the memory for 150 ms, then sleeps on the connection
        // for up to 850. With a limit of 50 ms it watches for 50 and gives up.
        if (ahora - inicio >= std::min<std::chrono::nanoseconds>(plazo, vigilancia_fina)) {
            // Rounded up, as a rest of 0.3 ms would otherwise become a poll of 0 ms, which does
            // not wait.
            const auto resto = std::chrono::ceil<std::chrono::milliseconds>(plazo - (ahora - inicio));
            if (resto <= 0ms || poll(&espera, 1, static_cast<int>(resto.count())) <= 0)
                return {};
        } else if (!cambio && memoria->cambiada(puntero)) {
            // Only the first change counts, at the time taken before the pixels were compared.
            cambio = ahora;
        }
    }
    // The time of reading stands in when no change was noticed, as with a backlog, a change near
    // the pointer or one after the fine watch.
    fotograma visto{cambio.value_or(cronometro::now())};
    // One drawing may come as several rectangles, each but the last marked with "more"; they are
    // joined into one area. Extension events are numbered from LASTEvent on, so an event of the
    // core protocol ends the loop.
    for (bool sigue = true; sigue;) {
        XEvent evento;
        XNextEvent(*x, &evento);
        const auto& aviso = reinterpret_cast<XDamageNotifyEvent&>(evento);
        visto.zona |= QRect(aviso.area.x, aviso.area.y, aviso.area.width, aviso.area.height);
        sigue = evento.type >= LASTEvent && aviso.more;
    }
    // The copy is renewed in a later call, and only once the queue is empty, so reading it does
    // not delay reports that already wait.
    copia_vieja = true;
    return visto;
}

std::unique_ptr<proceso> pantalla_x::escucha()
{
    auto grabadora = std::make_unique<proceso>(
        "parec", QStringList{"-d", "t.monitor", "--format=s16ne", "--channels=1", "--latency-msec=2"},
        entorno);
    // Returns only when the first samples have come, so that a sound made afterwards is not lost
    // to the recorder's start.
    espera_a("the recording", [&] { return grabadora->waitForReadyRead(100); });
    return grabadora;
}

// Judges what has been recorded since the last call, as reading uses it up, after waiting up to
// 100 ms for more.
bool pantalla_x::suena(proceso& grabadora)
{
    constexpr int umbral = 100;
    grabadora.waitForReadyRead(100);
    // Whole samples of 2 bytes only: of 7 bytes 6 are read, and the odd one stays for the next
    // call, or all later samples would be split wrongly.
    const QByteArray datos = grabadora.read(grabadora.bytesAvailable() / 2 * 2);
    const std::span muestras(reinterpret_cast<const qint16*>(datos.constData()), datos.size() / 2);
    // Taken as int, since the absolute value of -32768 does not fit in 16 bits.
    return std::ranges::any_of(muestras, [](int muestra) { return std::abs(muestra) > umbral; });
}

} // namespace zempa
