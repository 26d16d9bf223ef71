<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Accessibility</name>
    <message>
        <source>near the start</source>
        <translation>all’inizio</translation>
    </message>
    <message>
        <source>near the end</source>
        <translation>alla fine</translation>
    </message>
    <message>
        <source>in the middle</source>
        <translation>a metà</translation>
    </message>
    <message>
        <source>Steady.</source>
        <translation>Stabile.</translation>
    </message>
    <message>
        <source>Rising</source>
        <translation>In aumento</translation>
    </message>
    <message>
        <source>Falling</source>
        <translation>In diminuzione</translation>
    </message>
    <message>
        <source>Little change overall</source>
        <translation>Poche variazioni nel complesso</translation>
    </message>
    <message>
        <source>%1; lowest %2, highest %3.</source>
        <comment>a graph&apos;s course; where in its time its lowest and highest values lie</comment>
        <translation>%1; minimo %2, massimo %3.</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafico</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a label and its value, read as one phrase</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Alerts</name>
    <message>
        <source>Lightning within %1</source>
        <comment>%1 is a distance</comment>
        <translation>Fulmini entro %1</translation>
    </message>
    <message numerus="yes">
        <source>%n strikes · nearest %1 · %2</source>
        <translation>
            <numerusform>%n fulmine · il più vicino a %1 · %2</numerusform>
            <numerusform>%n fulmini · il più vicino a %1 · %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Rain started</source>
        <translation>Inizio pioggia</translation>
    </message>
    <message>
        <source>Station silent</source>
        <translation>Stazione muta</translation>
    </message>
    <message>
        <source>No observation from %1 for %2 min</source>
        <comment>%1 is the station, %2 minutes</comment>
        <translation>%1: nessuna osservazione da %2 min</translation>
    </message>
    <message>
        <source>Station back</source>
        <translation>Stazione di nuovo attiva</translation>
    </message>
    <message>
        <source>%1 is reporting again</source>
        <comment>%1 is the station</comment>
        <translation>%1 trasmette di nuovo</translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation>Batteria della stazione scarica</translation>
    </message>
    <message>
        <source>Frost</source>
        <translation>Gelo</translation>
    </message>
    <message>
        <source>Heat</source>
        <translation>Caldo</translation>
    </message>
    <message>
        <source>Heat index %1 · %2</source>
        <comment>%1 is the temperature, %2 the station</comment>
        <translation>Indice di calore %1 · %2</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Can’t listen on UDP 50222: %1</source>
        <comment>%1 is the system’s reason</comment>
        <translation>Impossibile ascoltare su UDP 50222: %1</translation>
    </message>
    <message>
        <source>Login setting: %1</source>
        <comment>%1 is the system’s reason</comment>
        <translation>Avvio all’accesso: %1</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Skerrow</source>
        <translation>Skerrow</translation>
    </message>
    <message>
        <source>WEATHER FROM YOUR LAN</source>
        <translation>IL METEO DELLA TUA LAN</translation>
    </message>
    <message>
        <source>Automatic</source>
        <comment>station picker: the station is chosen by itself</comment>
        <translation>Automatica</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Stazione</translation>
    </message>
    <message>
        <source>Waiting for temperature</source>
        <translation>In attesa della temperatura</translation>
    </message>
    <message>
        <source>Station discovered. The first full observation normally arrives within a minute.</source>
        <translation>Stazione rilevata. La prima osservazione completa di solito arriva entro un minuto.</translation>
    </message>
    <message>
        <source>Retry listener</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Listening for your station</source>
        <translation>In ascolto della tua stazione</translation>
    </message>
    <message>
        <source>UDP port 50222 is busy</source>
        <translation>La porta UDP 50222 è occupata</translation>
    </message>
    <message>
        <source>Discovery is automatic. Connect this computer to the same local network as your station’s hub, and let incoming UDP on port 50222 through any firewall.</source>
        <translation>Il rilevamento è automatico. Collega questo computer alla stessa rete locale dell’hub della stazione e lascia passare l’UDP in ingresso sulla porta 50222 in ogni firewall.</translation>
    </message>
    <message>
        <source>Listening on UDP 50222 • No cloud login</source>
        <translation>In ascolto su UDP 50222 • Nessun accesso al cloud</translation>
    </message>
    <message>
        <source>Skerrow tries again every 5 seconds • No cloud login</source>
        <translation>Skerrow riprova ogni 5 secondi • Nessun accesso al cloud</translation>
    </message>
    <message>
        <source>Not seeing your station?</source>
        <translation>Non vedi la tua stazione?</translation>
    </message>
    <message>
        <source>Guest Wi-Fi, VPNs, firewalls, and different VLANs may block the hub’s local broadcasts. Make sure your firewall lets incoming UDP on port 50222 through (for example “sudo ufw allow 50222/udp”). Discovery may take up to a minute.</source>
        <translation>Wi-Fi ospiti, VPN, firewall e VLAN diverse possono bloccare le trasmissioni locali dell’hub. Assicurati che il firewall lasci passare l’UDP in ingresso sulla porta 50222 (per esempio «sudo ufw allow 50222/udp»). Il rilevamento può richiedere fino a un minuto.</translation>
    </message>
    <message>
        <source>Discovering stations</source>
        <translation>Ricerca delle stazioni</translation>
    </message>
    <message>
        <source>Port 50222 busy · trying again</source>
        <translation>Porta 50222 occupata · nuovo tentativo</translation>
    </message>
    <message>
        <source>Waiting for fresh observation</source>
        <translation>In attesa di un’osservazione recente</translation>
    </message>
    <message>
        <source>Local connection</source>
        <translation>Connessione locale</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>STALE / WAITING</source>
        <translation>OBSOLETO / IN ATTESA</translation>
    </message>
    <message>
        <source>LIVE</source>
        <translation>IN DIRETTA</translation>
    </message>
    <message>
        <source>Observation %1</source>
        <comment>%1 is the date and time of the observation</comment>
        <translation>Osservazione %1</translation>
    </message>
    <message>
        <source>Temperature is not current. Check the hub and network.</source>
        <translation>Temperatura non aggiornata. Controlla hub e rete.</translation>
    </message>
    <message>
        <source>Last packet</source>
        <translation>Ultimo pacchetto</translation>
    </message>
    <message>
        <source>Hub status</source>
        <translation>Stato dell’hub</translation>
    </message>
    <message>
        <source>Latest packet of each type; no historical archive.</source>
        <translation>Ultimo pacchetto di ogni tipo; nessuno storico.</translation>
    </message>
    <message>
        <source>Device &amp; hub diagnostics</source>
        <translation>Diagnostica dispositivo e hub</translation>
    </message>
    <message>
        <source>All received data</source>
        <translation>Tutti i dati ricevuti</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Readings</name>
    <message>
        <source>Steady</source>
        <comment>pressure tendency</comment>
        <translation>Stazionaria</translation>
    </message>
    <message>
        <source>Rising slowly</source>
        <comment>pressure tendency</comment>
        <translation>In lento aumento</translation>
    </message>
    <message>
        <source>Rising</source>
        <comment>pressure tendency</comment>
        <translation>In aumento</translation>
    </message>
    <message>
        <source>Rising quickly</source>
        <comment>pressure tendency</comment>
        <translation>In rapido aumento</translation>
    </message>
    <message>
        <source>Rising very rapidly</source>
        <comment>pressure tendency</comment>
        <translation>In aumento molto rapido</translation>
    </message>
    <message>
        <source>Falling slowly</source>
        <comment>pressure tendency</comment>
        <translation>In lenta diminuzione</translation>
    </message>
    <message>
        <source>Falling</source>
        <comment>pressure tendency</comment>
        <translation>In diminuzione</translation>
    </message>
    <message>
        <source>Falling quickly</source>
        <comment>pressure tendency</comment>
        <translation>In rapida diminuzione</translation>
    </message>
    <message>
        <source>Falling very rapidly</source>
        <comment>pressure tendency</comment>
        <translation>In diminuzione molto rapida</translation>
    </message>
    <message>
        <source>Approaching</source>
        <comment>storm movement</comment>
        <translation>In avvicinamento</translation>
    </message>
    <message>
        <source>Moving away</source>
        <comment>storm movement</comment>
        <translation>In allontanamento</translation>
    </message>
    <message>
        <source>Steady</source>
        <comment>storm movement</comment>
        <translation>Stazionario</translation>
    </message>
    <message>
        <source>RAPID WIND</source>
        <translation>VENTO ISTANTANEO</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Aggiornato</translation>
    </message>
    <message>
        <source>Feels like · heat index</source>
        <translation>Percepita · indice di calore</translation>
    </message>
    <message>
        <source>Feels like · wind chill</source>
        <translation>Percepita · wind chill</translation>
    </message>
    <message>
        <source>Feels like · air temperature</source>
        <translation>Percepita · temperatura dell’aria</translation>
    </message>
    <message>
        <source>Sea-level pressure</source>
        <translation>Pressione al livello del mare</translation>
    </message>
    <message>
        <source>collecting, ready at %1</source>
        <comment>%1 is a time of day</comment>
        <translation>disponibile alle %1</translation>
    </message>
    <message>
        <source>Pressure tendency</source>
        <translation>Tendenza barometrica</translation>
    </message>
    <message>
        <source>Today’s low</source>
        <translation>Minima di oggi</translation>
    </message>
    <message>
        <source>Today’s high</source>
        <translation>Massima di oggi</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Station pressure</source>
        <translation>Pressione alla stazione</translation>
    </message>
    <message>
        <source>Rain since %1</source>
        <comment>%1 is a time of day</comment>
        <translation>Pioggia dalle %1</translation>
    </message>
    <message>
        <source>Strikes · last hour</source>
        <translation>Fulmini · ultima ora</translation>
    </message>
    <message>
        <source>Strikes · last 3 hours</source>
        <translation>Fulmini · ultime 3 ore</translation>
    </message>
    <message>
        <source>Nearest strike · 3 hours</source>
        <translation>Fulmine più vicino · 3 ore</translation>
    </message>
    <message>
        <source>Storm</source>
        <translation>Temporale</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>precipitation type</comment>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>None</source>
        <comment>precipitation type</comment>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>precipitation type</comment>
        <translation>Pioggia</translation>
    </message>
    <message>
        <source>Hail</source>
        <comment>precipitation type</comment>
        <translation>Grandine</translation>
    </message>
    <message>
        <source>Rain + hail</source>
        <comment>precipitation type</comment>
        <translation>Pioggia + grandine</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Umidità</translation>
    </message>
    <message>
        <source>Dew point (calculated)</source>
        <translation>Punto di rugiada (calcolato)</translation>
    </message>
    <message>
        <source>AIR</source>
        <translation>ARIA</translation>
    </message>
    <message>
        <source>WIND · OBSERVATION</source>
        <translation>VENTO · OSSERVAZIONE</translation>
    </message>
    <message>
        <source>Average</source>
        <comment>wind speed</comment>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Gust</source>
        <translation>Raffica</translation>
    </message>
    <message>
        <source>Lull</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>Sample interval</source>
        <translation>Intervallo di campionamento</translation>
    </message>
    <message>
        <source>Rain · previous minute</source>
        <translation>Pioggia · minuto precedente</translation>
    </message>
    <message>
        <source>Precipitation</source>
        <translation>Precipitazione</translation>
    </message>
    <message>
        <source>Strikes · report interval</source>
        <translation>Fulmini · intervallo di invio</translation>
    </message>
    <message>
        <source>Average strike distance</source>
        <translation>Distanza media dei fulmini</translation>
    </message>
    <message>
        <source>Daily rain totals are not broadcast by the station; this app does not invent a daily accumulation.</source>
        <translation>La stazione non trasmette i totali giornalieri di pioggia; questa app non inventa una cumulata giornaliera.</translation>
    </message>
    <message>
        <source>RAIN &amp; LIGHTNING</source>
        <translation>PIOGGIA E FULMINI</translation>
    </message>
    <message>
        <source>SUN &amp; LIGHT</source>
        <translation>SOLE E LUCE</translation>
    </message>
    <message>
        <source>UV index</source>
        <translation>Indice UV</translation>
    </message>
    <message>
        <source>Solar radiation</source>
        <translation>Radiazione solare</translation>
    </message>
    <message>
        <source>Illuminance</source>
        <translation>Illuminamento</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>STAZIONE</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>Report interval</source>
        <translation>Intervallo di invio</translation>
    </message>
    <message>
        <source>Hub</source>
        <translation>Hub</translation>
    </message>
    <message>
        <source>Hub LAN address</source>
        <translation>Indirizzo LAN dell’hub</translation>
    </message>
    <message>
        <source>Rain began</source>
        <translation>Inizio pioggia</translation>
    </message>
    <message>
        <source>Lightning</source>
        <comment>time of the latest strike</comment>
        <translation>Fulmine</translation>
    </message>
    <message>
        <source>Strike distance</source>
        <translation>Distanza del fulmine</translation>
    </message>
    <message>
        <source>Strike energy</source>
        <translation>Energia del fulmine</translation>
    </message>
    <message>
        <source>LATEST EVENTS · SINCE LAUNCH</source>
        <translation>ULTIMI EVENTI · DALL’AVVIO</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Lightning within</source>
        <translation>Fulmini entro</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Avvisi</translation>
    </message>
    <message>
        <source>Lightning nearby</source>
        <translation>Fulmini nelle vicinanze</translation>
    </message>
    <message>
        <source>Rain starts</source>
        <translation>Inizio pioggia</translation>
    </message>
    <message>
        <source>Station silent or back</source>
        <translation>Stazione muta o di nuovo attiva</translation>
    </message>
    <message>
        <source>Station battery low</source>
        <translation>Batteria della stazione scarica</translation>
    </message>
    <message>
        <source>Frost (32 °F or below)</source>
        <translation>Gelo (32 °F o meno)</translation>
    </message>
    <message>
        <source>Frost (0 °C or below)</source>
        <translation>Gelo (0 °C o meno)</translation>
    </message>
    <message>
        <source>Heat (heat index 104 °F or above)</source>
        <translation>Caldo (indice di calore 104 °F o più)</translation>
    </message>
    <message>
        <source>Heat (heat index 40 °C or above)</source>
        <translation>Caldo (indice di calore 40 °C o più)</translation>
    </message>
    <message>
        <source>Quiet hours from</source>
        <translation>Ore silenziose dalle</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Quiet hours until</source>
        <translation>Ore silenziose fino alle</translation>
    </message>
    <message>
        <source>During quiet hours only lightning is shown.</source>
        <translation>Nelle ore silenziose sono mostrati solo i fulmini.</translation>
    </message>
    <message>
        <source>All stations</source>
        <translation>Tutte le stazioni</translation>
    </message>
    <message>
        <source>Otherwise alerts come from the selected station only.</source>
        <translation>Altrimenti solo gli avvisi della stazione scelta.</translation>
    </message>
    <message>
        <source>Tray decimals</source>
        <translation>Decimali nella barra</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Wind</source>
        <comment>the unit picker of wind speed</comment>
        <translation>Vento</translation>
    </message>
    <message>
        <source>Pressure</source>
        <comment>the unit picker of pressure</comment>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Rain</source>
        <comment>the unit picker of rain amounts</comment>
        <translation>Pioggia</translation>
    </message>
    <message>
        <source>Distance</source>
        <comment>the unit picker of lightning distances</comment>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Station elevation</source>
        <translation>Altitudine della stazione</translation>
    </message>
    <message>
        <source>feet, e.g. 1150 ft</source>
        <translation>piedi, es. 1150 ft</translation>
    </message>
    <message>
        <source>metres, e.g. 350 m</source>
        <translation>metri, es. 350 m</translation>
    </message>
    <message>
        <source>Feels-like in the tray title</source>
        <translation>Temperatura percepita nella barra</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Fahrenheit · °F</source>
        <translation>Fahrenheit · °F</translation>
    </message>
    <message>
        <source>Celsius · °C</source>
        <translation>Celsius · °C</translation>
    </message>
    <message>
        <source>Other units</source>
        <translation>Altre unità</translation>
    </message>
    <message>
        <source>Imperial (mph, in)</source>
        <translation>Imperiali (mph, in)</translation>
    </message>
    <message>
        <source>Metric (m/s, mm)</source>
        <translation>Metriche (m/s, mm)</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>heading of the settings section</comment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>All readings stay on this computer. No account, analytics, or cloud requests. Temperature updates at your station’s reporting interval; rapid wind updates more frequently.</source>
        <translation>Tutte le letture restano su questo computer. Nessun account, nessuna analisi, nessuna richiesta al cloud. La temperatura si aggiorna all’intervallo di invio della stazione; il vento istantaneo più spesso.</translation>
    </message>
    <message>
        <source>Tray style</source>
        <translation>Stile nella barra</translation>
    </message>
    <message>
        <source>Badge</source>
        <comment>tray style</comment>
        <translation>Icona</translation>
    </message>
    <message>
        <source>Plain text</source>
        <comment>tray style</comment>
        <translation>Solo testo</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>Open Skerrow</source>
        <translation>Apri Skerrow</translation>
    </message>
    <message>
        <source>Quit Skerrow</source>
        <translation>Esci da Skerrow</translation>
    </message>
    <message>
        <source>Skerrow · Discovering local stations</source>
        <translation>Skerrow · Ricerca delle stazioni locali</translation>
    </message>
    <message>
        <source>%1 · Waiting for fresh data</source>
        <comment>%1 is the station</comment>
        <translation>%1 · In attesa di dati recenti</translation>
    </message>
    <message>
        <source>%1 · Live LAN weather</source>
        <comment>%1 is the station</comment>
        <translation>%1 · Meteo in diretta dalla LAN</translation>
    </message>
    <message>
        <source>Feels like %1 · Air %2</source>
        <comment>%1 is the feels-like temperature, %2 the air temperature</comment>
        <translation>Percepita %1 · Aria %2</translation>
    </message>
    <message>
        <source>Feels like %1</source>
        <comment>%1 is the tray title</comment>
        <translation>Percepita %1</translation>
    </message>
    <message>
        <source>Station temperature %1</source>
        <comment>%1 is the tray title</comment>
        <translation>Temperatura della stazione %1</translation>
    </message>
    <message>
        <source>Skerrow · UDP port 50222 is busy · trying again every 5 seconds</source>
        <translation>Skerrow · Porta UDP 50222 occupata · nuovo tentativo ogni 5 secondi</translation>
    </message>
</context>
<context>
    <name>Units</name>
    <message>
        <source>Calm</source>
        <comment>Beaufort force</comment>
        <translation>Calma</translation>
    </message>
    <message>
        <source>Light air</source>
        <comment>Beaufort force</comment>
        <translation>Bava di vento</translation>
    </message>
    <message>
        <source>Light breeze</source>
        <comment>Beaufort force</comment>
        <translation>Brezza leggera</translation>
    </message>
    <message>
        <source>Gentle breeze</source>
        <comment>Beaufort force</comment>
        <translation>Brezza tesa</translation>
    </message>
    <message>
        <source>Moderate breeze</source>
        <comment>Beaufort force</comment>
        <translation>Vento moderato</translation>
    </message>
    <message>
        <source>Fresh breeze</source>
        <comment>Beaufort force</comment>
        <translation>Vento teso</translation>
    </message>
    <message>
        <source>Strong breeze</source>
        <comment>Beaufort force</comment>
        <translation>Vento fresco</translation>
    </message>
    <message>
        <source>Near gale</source>
        <comment>Beaufort force</comment>
        <translation>Vento forte</translation>
    </message>
    <message>
        <source>Gale</source>
        <comment>Beaufort force</comment>
        <translation>Burrasca</translation>
    </message>
    <message>
        <source>Strong gale</source>
        <comment>Beaufort force</comment>
        <translation>Burrasca forte</translation>
    </message>
    <message>
        <source>Storm</source>
        <comment>Beaufort force</comment>
        <translation>Tempesta</translation>
    </message>
    <message>
        <source>Violent storm</source>
        <comment>Beaufort force</comment>
        <translation>Fortunale</translation>
    </message>
    <message>
        <source>Hurricane</source>
        <comment>Beaufort force</comment>
        <translation>Uragano</translation>
    </message>
    <message>
        <source>N</source>
        <comment>compass point</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>NNE</source>
        <comment>compass point</comment>
        <translation>NNE</translation>
    </message>
    <message>
        <source>NE</source>
        <comment>compass point</comment>
        <translation>NE</translation>
    </message>
    <message>
        <source>ENE</source>
        <comment>compass point</comment>
        <translation>ENE</translation>
    </message>
    <message>
        <source>E</source>
        <comment>compass point</comment>
        <translation>E</translation>
    </message>
    <message>
        <source>ESE</source>
        <comment>compass point</comment>
        <translation>ESE</translation>
    </message>
    <message>
        <source>SE</source>
        <comment>compass point</comment>
        <translation>SE</translation>
    </message>
    <message>
        <source>SSE</source>
        <comment>compass point</comment>
        <translation>SSE</translation>
    </message>
    <message>
        <source>S</source>
        <comment>compass point</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>SSW</source>
        <comment>compass point</comment>
        <translation>SSO</translation>
    </message>
    <message>
        <source>SW</source>
        <comment>compass point</comment>
        <translation>SO</translation>
    </message>
    <message>
        <source>WSW</source>
        <comment>compass point</comment>
        <translation>OSO</translation>
    </message>
    <message>
        <source>W</source>
        <comment>compass point</comment>
        <translation>O</translation>
    </message>
    <message>
        <source>WNW</source>
        <comment>compass point</comment>
        <translation>ONO</translation>
    </message>
    <message>
        <source>NW</source>
        <comment>compass point</comment>
        <translation>NO</translation>
    </message>
    <message>
        <source>NNW</source>
        <comment>compass point</comment>
        <translation>NNO</translation>
    </message>
    <message>
        <source>Knots · kn</source>
        <translation>Nodi · kn</translation>
    </message>
    <message>
        <source>Beaufort · Bft</source>
        <translation>Beaufort · Bft</translation>
    </message>
    <message>
        <source>sec</source>
        <comment>seconds</comment>
        <translation>s</translation>
    </message>
    <message>
        <source>min</source>
        <comment>minutes</comment>
        <translation>min</translation>
    </message>
</context>
</TS>
