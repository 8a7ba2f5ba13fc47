// What is measured. Points are in twips of a 16000 × 9000 window.

#include "bench/consulta.h"

#include <QStringList>
#include <future>
#include <iostream>

namespace zempa {
namespace {

using std::this_thread::sleep_for;

// In pixels, unlike the twips that clic_a_pixel takes: the middle of the 1920 × 1080 screen, the
// same place as {8000, 4500}.
constexpr QPoint centro{960, 540};
// With twenty samples percentil takes the 19th in order as the 95th percentile, so one slow sample
// alone cannot miss a target.
constexpr int veces = 20;

// Fills suelo, which de_clic and the targets of the groups read at the moment they are called, so
// it has to run before them. The bare process and its screen end with the function.
void mide_suelo()
{
    pantalla_x pantalla(alta_definicion);
    std::optional<proceso> desnuda;
    const muestras arranques = repite(veces, [&] {
        // The process of the last repetition ends and the screen settles outside the time. The
        // window starts blue, so a drawing counts once the centre is blue. The last process stays
        // alive for the clicks and the memory below.
        desnuda.reset();
        reposa(pantalla);
        return hasta_dibujo(
            pantalla, [&] { desnuda.emplace(ZEMPA_VENTANA_DESNUDA, QStringList(), pantalla.entorno); },
            [&] { return pantalla.pixel(centro) == qRgb(0, 0, 255); });
    });
    // The window changes colour on release, so each click repaints it whole and gives a drawing to
    // time.
    const muestras clics =
        repite(veces, [&] { return hasta_dibujo(pantalla, prepara_clic(pantalla, centro)); });
    suelo = {percentil(arranques, 50), percentil(clics, 50), memoria_residente(*desnuda)};
    informa("bare window, start to first frame", arranques, {});
    informa("bare window, click to pixel", clics, {});
    informa("bare window, resident", {suelo.memoria}, {"MB"});
}

void mide_arranque()
{
    for (const auto tablas : {zempa0, zempa1, zempa2, zempa3, juegos}) {
        usuario u(tablas(), alta_definicion);
        // Tested at pixel {560, 870}. Grey, black and white have no saturation, so a drawing
        // counts as the splash once a strong colour stands there.
        const auto con_color = [&] {
            return QColor(u.pantalla.pixel(centro + QPoint(-400, 330))).saturation() > 100;
        };
        const muestras tiempos = repite(veces, [&] {
            u.en_marcha.reset();
            reposa(u.pantalla);
            return hasta_dibujo(
                u.pantalla, [&] { u.lanza(); }, con_color);
        });
        // The limit is for the 95th percentile but grows from the floor's median: with a bare
        // start of 200 ms, 300 ms are allowed.
        informa(u.datos.nombre + ", start to splash", tiempos, {"ms", 1.5 * suelo.arranque, suelo.arranque});
        // The timed runs stop at the splash, so the program starts once more through arranca, and
        // a second of calm passes before its memory is read.
        u.en_marcha.reset();
        u.arranca();
        reposa(u.pantalla, 1s);
        informa(u.datos.nombre + ", resident at the main menu", {memoria_residente(*u.en_marcha)},
                {"MB", 2 * suelo.memoria, suelo.memoria});
    }
}

/// What a change of menu shows, from the click.
struct cambio_de_menu {
    double primer_pixel;
    double periodo_titulo; ///< The mean time between the frames of the title's effect.
};

// Returns once nothing has been drawn for 100 ms, so the effect is over and the next change can
// follow at once.
cambio_de_menu cambia_menu(pantalla_x& pantalla, QPoint boton, const QRect& titulo)
{
    // The press and whatever it draws are over before the clock starts; the time runs from the
    // release.
    const accion clic = prepara_clic(pantalla, boton);
    const auto inicio = cronometro::now();
    clic();
    const auto primero = proximo_dibujo(pantalla);
    // The first drawing opens the list, so back() has a frame to compare with. A later drawing
    // within 4 ms of the last counted one is taken as part of the same frame, since frames at 60
    // Hz lie almost 17 ms apart.
    std::vector<cronometro::time_point> cuadros{primero};
    // The parts of one frame may be reported apart.
    while (const auto visto = pantalla.proximo_fotograma(100ms))
        if (visto->zona.intersects(titulo) && visto->cuando - cuadros.back() > 4ms)
            cuadros.push_back(visto->cuando);
    // Frames at 0, 17, 33 and 50 ms make three intervals, which gives a mean of 16.7 ms.
    return {entre(inicio, primero), entre(primero, cuadros.back()) / static_cast<double>(cuadros.size() - 1)};
}

/// Every activity button of the main menu, and VOLVER back from its sub-menu.
void mide_menus()
{
    constexpr int vueltas = 5;
    for (const auto tablas : {zempa0, zempa1, zempa2, zempa3, juegos}) {
        usuario u(tablas(), alta_definicion);
        u.arranca();
        const QRect menu = u.pantalla.espera_ventana(u.datos.titulo_ventana);
        // The band between the rows of buttons.
        QRect titulo({}, QSizeF(0.94 * menu.width(), 0.36 * menu.height()).toSize());
        // The band is built at the origin for its size and only then placed over the middle of the
        // menu.
        titulo.moveCenter(menu.center());
        const QPoint volver = u.centro_de(casilla::fila::inferior, 0);
        std::vector<std::pair<int, QPoint>> actividades;
        for (const casilla& boton : u.datos.menu)
            if (boton.destino > 0)
                actividades.emplace_back(boton.destino,
                                         u.centro_de(boton.renglon, boton.columna, u.datos.filas_menu));

        // Whatever the first change pays for, each start with another button.
        muestras primeros;
        // The first pass uses the start above and the others restart the program, so each sample
        // is the first change of a fresh process. The index wraps round if a menu has fewer than
        // five activities.
        for (int vuelta = 0; vuelta < vueltas; ++vuelta) {
            if (vuelta > 0) {
                u.en_marcha.reset();
                u.arranca();
            }
            reposa(u.pantalla, 1s);
            primeros.push_back(
                cambia_menu(u.pantalla, actividades.at(vuelta % actividades.size()).second, titulo)
                    .primer_pixel);
        }
        // The last start still shows a sub-menu, while the passes below begin at the main menu.
        // This change is not recorded.
        cambia_menu(u.pantalla, volver, titulo);

        muestras entradas;
        muestras vueltas_al_menu;
        muestras periodos;
        std::map<int, muestras> por_actividad;
        reposa(u.pantalla);
        for (int vuelta = 0; vuelta < vueltas; ++vuelta)
            for (const auto& [destino, lugar] : actividades) {
                // The way in must be followed by the way back, since the places of the activity
                // buttons hold for the main menu.
                const auto entrada = cambia_menu(u.pantalla, lugar, titulo);
                const auto salida = cambia_menu(u.pantalla, volver, titulo);
                entradas.push_back(entrada.primer_pixel);
                por_actividad[destino].push_back(entrada.primer_pixel);
                vueltas_al_menu.push_back(salida.primer_pixel);
                periodos.insert(periodos.end(), {entrada.periodo_titulo, salida.periodo_titulo});
            }
        const QString nombre = u.datos.nombre;
        informa(nombre + ", click to pixel, first after start-up", primeros, de_clic(2 * suelo.clic));
        informa(nombre + ", click to pixel, activity button", entradas, de_clic(2 * suelo.clic));
        // Compared by median, so that a single slow change does not make an activity the slowest.
        const auto lenta = std::ranges::max_element(
            por_actividad, {}, [](const auto& par) { return percentil(par.second, 50); });
        // destino counts from 1 and catalogo from 0. The title is part of the row's name, so
        // rounds with different slowest activities fill separate rows in the final table.
        informa(QString("%1, the slowest: %2").arg(nombre, u.datos.catalogo.at(lenta->first - 1).titulo),
                lenta->second, de_clic(2 * suelo.clic));
        informa(nombre + ", click to pixel, back to the main menu", vueltas_al_menu, de_clic(2 * suelo.clic));
        informa(nombre + ", frame period of the title effect", periodos, {"ms", 1000.0 / 60});
    }
}

void mide_empezar()
{
    const std::map<QString, int> nueve{{"estimulos", 9}};
    const std::tuple<programa, int, std::map<QString, int>> casos[] = {
        {zempa0(), 9, {{"estimulos", 108}}},
        {zempa1(), 5, {{"estimulos", 9}, {"detalle", 2}}},
        {zempa2(), 4, nueve},
        {zempa3(), 1, nueve},
        {juegos(), 4, {}}};
    for (const auto& [tablas, actividad, ajustes] : casos) {
        consulta c(tablas, actividad, ajustes);
        // Timed to the last drawing before 250 ms of calm, so a trial that appears in parts counts
        // when it is complete; the calm itself is not in the time.
        const muestras tiempos = repite(veces, [&] {
            const double tiempo =
                hasta_reposo(c.pantalla, prepara_clic(c.pantalla, c.centro_de(casilla::fila::inferior, 2)));
            // Back to the sub-menu, outside the time, so that the next repetition finds EMPEZAR in
            // the same place.
            c.sale();
            return tiempo;
        });
        informa(tablas.nombre + ", EMPEZAR to first trial", tiempos, {"ms", 200});
    }
}

void mide_dialogos()
{
    // The constructor adds sessions numbered 2 to 1000, which with the first make the thousand of
    // the row names.
    consulta c(zempa0(), 3, {}, 999);
    // Only the opening is timed. The dialog must be closed and the screen calm before the next
    // press, which would otherwise meet the old dialog.
    const auto abre_y_cierra = [&](QPoint boton) {
        return repite(veces, [&] {
            const double tiempo = hasta_reposo(c.pantalla, prepara_clic(c.pantalla, boton));
            c.pantalla.tecla("Escape");
            reposa(c.pantalla, 250ms);
            return tiempo;
        });
    };
    informa("summary opens, 1000 sessions", abre_y_cierra(c.centro_de(casilla::fila::superior, 2)),
            {"ms", 200});
    // The editor opens from the template's window, so that window is opened first and stays for
    // all the repetitions. The button pressed lies right of its middle by a twelfth of the width:
    // 100 pixels for a window 1200 wide.
    c.pantalla.clic(c.centro_de(casilla::fila::superior, 0));
    const QRect tecnico = c.pantalla.espera_ventana(c.titulo_plantilla());
    informa("editor opens, 1000 sessions", abre_y_cierra(tecnico.center() + QPoint(tecnico.width() / 12, 0)),
            {"ms", 200});
}

// Each call has its own program and screen, so several can run at once. The first drawing seen is
// the light coming on and the second its going off; with 200 ms nominal, 203 and 197 both give a
// deviation of 3.
muestras desvios_de_exposicion(int nivel, double nominal)
{
    consulta c(zempa0(), 4, {{"dificultad", nivel}, {"estimulos", 4}});
    c.empieza();
    // The drawings of the start must be over before watching begins, or one of them would pass for
    // the light.
    sleep_for(700ms);
    return repite(veces, [&] {
        c.pantalla.vigila();
        const auto encendida = proximo_dibujo(c.pantalla);
        const double desvio = std::abs(entre(encendida, proximo_dibujo(c.pantalla)) - nominal);
        c.pantalla.clic({50, 50});
        c.pantalla.mueve(centro);
        sleep_for(2200ms); // Past the pause and the new frames, short of the next light.
        return desvio;
    });
}

/// Mostly waiting, so the six levels run side by side.
void mide_exposiciones()
{
    // In the order of the levels: 5000 ms belongs to level 1 and 20 ms to level 6.
    constexpr std::array nominales{5000, 2000, 1000, 500, 200, 20};
    // std::launch::async gives each level its own thread; under the default policy they might wait
    // for get() and run one after another.
    std::vector<std::future<muestras>> niveles;
    for (int nivel = 1; const int nominal : nominales)
        niveles.push_back(std::async(std::launch::async, desvios_de_exposicion, nivel++, nominal));
    // The results are reported from this one thread, because informa adds to shared rows without a
    // lock. get() also rethrows what went wrong in a level.
    for (size_t i = 0; i < niveles.size(); ++i)
        informa(QString("localiza_general, error of the %1 ms exposure").arg(nominales[i]), niveles[i].get(),
                {"ms", 2});
}

void mide_transiciones()
{
    constexpr int efectos = 93;
    consulta c(zempa0(), 1);
    c.en_juego();
    muestras primeros;
    // clic_a_pixel has already taken the first drawing of the effect, so cuadros begins with a
    // later one. Drawings narrower than the screen are not frames of the effect, and 100 ms
    // without any drawing end it.
    const muestras periodos = repite(efectos, [&] {
        primeros.push_back(c.clic_a_pixel({8000, 4500}));
        std::vector<cronometro::time_point> cuadros;
        while (const auto visto = c.pantalla.proximo_fotograma(100ms))
            if (visto->zona.width() == alta_definicion.width())
                cuadros.push_back(visto->cuando);
        return entre(cuadros.front(), cuadros.back()) / static_cast<double>(cuadros.size() - 1);
    });
    informa("conciencia, click to first frame of each effect", primeros, de_clic());
    informa("conciencia, frame period of each full-screen effect", periodos, {"ms", 1000.0 / 60});
}

void mide_zempa0()
{
    mide_transiciones();

    consulta fijacion(zempa0(), 2);
    fijacion.en_juego();
    informa("fijacion, click to pixel",
            repite(veces,
                   [&] {
                       return fijacion.clic_a_pixel({8000, 4500});
                   }),
            de_clic());

    const auto grabadora = fijacion.pantalla.escucha();
    // The button is pressed first, and the clock of silence restarts at each sound heard. Only
    // after 600 ms of silence is it released, or the tail of the last sound would pass for the new
    // one.
    const muestras sonidos = repite(veces, [&] {
        const accion clic = prepara_clic(fijacion.pantalla, centro);
        for (auto ruido = cronometro::now(); cronometro::now() - ruido < 600ms;)
            if (pantalla_x::suena(*grabadora))
                ruido = cronometro::now();
        const auto inicio = cronometro::now();
        clic();
        // Gives up after 5 s, so a program that stays silent yields a sample of about 5000 ms, far
        // over the target, instead of blocking the run.
        while (!pantalla_x::suena(*grabadora) && cronometro::now() - inicio < 5s) {
        }
        return entre(inicio, cronometro::now());
    });
    informa("fijacion, click to first sound sample", sonidos, {"ms", 50});

    // The last click's sound and drawing get three seconds to finish, so that the difference of
    // the two CPU readings covers waiting alone.
    sleep_for(3s);
    const double gastado = tiempo_de_cpu(*fijacion.en_marcha);
    sleep_for(5s);
    informa("fijacion, CPU in 5 s of waiting", {tiempo_de_cpu(*fijacion.en_marcha) - gastado}, {"ms", 1});

    consulta empareja(zempa0(), 9, {{"estimulos", 108}, {"dificultad", 4}});
    empareja.en_juego();
    // ensayo_tras_aplicar subtracts the fixed 1500 ms, so a trial drawn 1530 ms after the click
    // counts as 30, within the target of 33.
    informa("empareja_nuevo, trial of 108 shapes",
            repite(veces, [&] { return empareja.ensayo_tras_aplicar(7, 8); }), de_clic(33));
}

void mide_zempa1()
{
    consulta fotos(zempa1(), 5, {{"estimulos", 9}, {"detalle", 2}, {"categorias", 4}});
    fotos.en_juego().informa_ensayos("categorizaciones with photos");
    // F2 brings a fresh trial before each click, so no click falls on a picture that is already
    // marked.
    const muestras marcas = repite(veces, [&] {
        fotos.tecla_a_pixel("F2");
        return fotos.clic_a_pixel({8000, 4500});
    });
    informa("categorizaciones, click to mark", marcas, de_clic());

    consulta gemelas(zempa1(), 4, {{"estimulos", 9}});
    gemelas.en_juego();
    // Nothing is subtracted here: the time runs from the release on APLICAR to the last drawing.
    // F1 and the press happen in prepara_aplicar, before the clock starts.
    informa("semejanzas, new trial of nine",
            repite(veces, [&] { return hasta_reposo(gemelas.pantalla, gemelas.prepara_aplicar(7, 8)); }),
            de_clic(50));
}

void mide_zempa2()
{
    // The temporary lives to the end of the statement, so this program is gone before the loop
    // starts the next.
    consulta(zempa2(), 4, {{"estimulos", 9}, {"ruido", 2}, {"categorias", 4}})
        .en_juego()
        .informa_ensayos("expresiones in grey");
    // Each mode has its own program and row. With ten samples the 95th percentile is the largest,
    // so one slow trial is enough to miss the target.
    for (int ruido = 1; ruido <= 6; ++ruido) {
        consulta c(zempa2(), 3, {{"estimulos", 9}, {"ruido", ruido}, {"categorias", 4}});
        c.en_juego();
        informa(QString("simbolos, new trial of nine in colour mode %1").arg(ruido),
                repite(10, [&] { return c.ensayo_tras_aplicar(9, 10); }), de_clic(50));
    }
}

void mide_zempa3()
{
    consulta giros(zempa3(), 1);
    giros.en_juego();
    sleep_for(5s);
    giros.informa_memoria("puzle_nuevo, resident with music", 125);
    giros.clic_a_pixel({8000, 4500});
    informa("puzle_nuevo, turn", repite(veces, [&] { return giros.clic_a_pixel({6000, 2500}); }), de_clic());

    consulta cambios(zempa3(), 1, {{"dificultad", 2}});
    cambios.en_juego().clic_a_pixel({8000, 4500});
    // A swap takes two clicks in different places; the first is made outside the time and the
    // second is the sample.
    const muestras trueques = repite(veces, [&] {
        cambios.clic_a_pixel({6000, 2500});
        return cambios.clic_a_pixel({10000, 6500});
    });
    informa("puzle_nuevo, swap", trueques, de_clic());

    consulta simetria(zempa3(), 2);
    simetria.en_juego();
    informa("simetria, turn", repite(veces, [&] { return simetria.clic_a_pixel({12000, 4500}); }), de_clic());
    simetria.informa_memoria("simetria, resident", 100);

    consulta dibujo(zempa3(), 3);
    dibujo.en_juego();
    for (int i = 0; i < 25; ++i)
        dibujo.pantalla.clic({50, 50});
    // The returned action is dropped on purpose: without the release the button stays held, as
    // arrastra and the strokes below need.
    prepara_clic(dibujo.pantalla, centro);
    informa("dibujo, widest dot", dibujo.arrastra(centro), de_clic());
    constexpr int movimientos = 3000;
    // Each move has its place in a fixed schedule, so a late wake-up does not delay the following
    // ones. The pointer sweeps from x = 1460 to 460 and back once a second.
    const double total = hasta_reposo(dibujo.pantalla, [&] {
        auto turno = cronometro::now();
        for (int i = 0; i < movimientos; ++i) {
            std::this_thread::sleep_until(turno += 1ms);
            dibujo.pantalla.mueve({460 + std::abs(i % 1000 - 500) * 2, 540});
        }
        // Watching starts again after the last stroke, so the time ends with the drawings still to
        // come. If they end 3012 ms after the start, the lag is 12.
        dibujo.pantalla.vigila();
        dibujo.pantalla.mueve(centro);
    });
    informa("dibujo, lag after 3 s of 1000 widest dots a second", {total - movimientos}, de_clic());
    dibujo.informa_memoria("dibujo, resident", 100);
}

void mide_juegos()
{
    consulta laberinto(juegos(), 2);
    laberinto.en_juego();
    sleep_for(2500ms);
    // The creature under the block starts in one of two places.
    const QPoint arriba = laberinto.en({5750, 6550});
    // Anything but the grey of the background at the first place means that the creature is there;
    // otherwise it is at the second.
    const QPoint bicho =
        laberinto.pantalla.pixel(arriba) != qRgb(224, 224, 224) ? arriba : laberinto.en({5750, 8500});
    prepara_clic(laberinto.pantalla, bicho);
    informa("laberintos, creature follows the pointer", laberinto.arrastra(bicho), de_clic());

    consulta marcianos(juegos(), 4);
    marcianos.en_juego();
    // Leaves the martian held at the centre, the state that both arrastra and the scene samples
    // start from. If nothing moves for 5 s, value() throws and the run ends.
    const auto agarra = [&] {
        // A step redraws the martian's last place and its new one.
        reposa(marcianos.pantalla);
        prepara_clic(marcianos.pantalla, marcianos.pantalla.proximo_fotograma(5s).value().zona.center());
        marcianos.pantalla.mueve(centro);
        reposa(marcianos.pantalla);
    };
    agarra();
    informa("marcianos, martian follows the pointer", marcianos.arrastra(centro), de_clic());
    // Taking the held martian to the corner brings the new scene. The release and the next grab
    // come after the time is taken.
    const muestras escenas = repite(veces, [&] {
        const double tiempo = hasta_reposo(marcianos.pantalla, [&] { marcianos.pantalla.mueve({140, 140}); });
        marcianos.pantalla.suelta();
        agarra();
        return tiempo;
    });
    informa("marcianos, new scene", escenas, de_clic(100));
    marcianos.informa_memoria("marcianos, resident with music", 125);
}

} // namespace
} // namespace zempa

// An exception from any group, such as a wait in which nothing was drawn, ends the whole run with
// a failure code; the rows already printed stay on the console.
int main(int argc, char** argv)
try {
    using namespace zempa;
    QStringList pedidos(argv + 1, argv + argc);
    int rondas = 1;
    // With "--rondas 3 menus" this leaves three rounds of menus. A missing or unreadable number
    // gives 0, raised to 1, and a flag at the end is removed alone.
    if (const qsizetype opcion = pedidos.indexOf("--rondas"); opcion >= 0) {
        rondas = std::max(1, pedidos.value(opcion + 1).toInt());
        pedidos.remove(opcion, std::min<qsizetype>(2, pedidos.size() - opcion));
    }
    // Groups run in this order, whatever the order of the arguments; a name not listed here runs
    // nothing.
    const std::pair<const char*, void (*)()> grupos[] = {{"arranque", mide_arranque},
                                                         {"menus", mide_menus},
                                                         {"empezar", mide_empezar},
                                                         {"dialogos", mide_dialogos},
                                                         {"exposiciones", mide_exposiciones},
                                                         {"zempa0", mide_zempa0},
                                                         {"zempa1", mide_zempa1},
                                                         {"zempa2", mide_zempa2},
                                                         {"zempa3", mide_zempa3},
                                                         {"juegos", mide_juegos}};
    for (int ronda = 1; ronda <= rondas; ++ronda) {
        imprime_cabecera(QString("Round %1 of %2").arg(ronda).arg(rondas));
        for (const auto& [nombre, mide] : grupos)
            if (pedidos.isEmpty() || pedidos.contains(nombre)) {
                // The floor's rows keep one name, so two rounds of all ten groups gather 400
                // samples in each of its timed rows.
                mide_suelo();
                mide();
            }
    }
    if (rondas > 1)
        informa_rondas(rondas);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
