// A small stand-in of the scanner's control plug-in on 127.0.0.1: the HTTP
// answers and websocket messages the scanner dialog relies on, with a record
// of what it was asked.
import { createServer } from "node:http";
import { WebSocketServer } from "ws";

export const PLUGIN_PORT = 32333;
const START_TOKEN_HEADER = /^Bearer [0-9a-f-]{36}$/;

export function scanResult() {
  return {
    version: "1",
    flower: [],
    feather: [],
    sand: [],
    cup: [],
    head: [
      {
        setName: "crimsonWitch",
        position: "head",
        mainTag: { name: "critical", value: 0.311 },
        normalTags: [{ name: "criticalDamage", value: 0.14 }],
        level: 20,
        star: 5,
        equip: "HuTao",
      },
    ],
  };
}

export async function startPluginStandIn({ version = "1.3.0", windowTitle = "原神" } = {}) {
  const log = { http: [], api: [], argv: [], badAuth: [] };
  const issued = "tok-from-plugin";
  let upgradePolls = 0;

  function send(res, status, body) {
    res.writeHead(status, {
      "Content-Type": "application/json",
      "Access-Control-Allow-Origin": "*",
      "Access-Control-Allow-Headers": "Authorization, Content-Type",
      "Access-Control-Allow-Methods": "GET, POST, PATCH, OPTIONS",
    });
    res.end(body === undefined ? "" : JSON.stringify(body));
  }

  const server = createServer((req, res) => {
    if (req.method === "OPTIONS") return send(res, 204);
    const auth = req.headers.authorization ?? "";
    log.http.push(`${req.method} ${req.url}`);
    if (req.method === "GET" && req.url === "/") return send(res, 200, { version });
    if (req.method === "POST" && req.url === "/token") {
      if (!START_TOKEN_HEADER.test(auth)) log.badAuth.push(`${req.url}: ${auth}`);
      return send(res, 200, { token: issued, hwnd: 5 });
    }
    if (req.method === "GET" && req.url === "/api/Nimbra") {
      if (auth !== `Bearer ${issued}`) {
        log.badAuth.push(`${req.url}: ${auth}`);
        return send(res, 401, {});
      }
      return send(res, 200, scanResult());
    }
    send(res, 404, {});
  });

  const wss = new WebSocketServer({ noServer: true });
  server.on("upgrade", (req, socket, head) => {
    if (req.url !== `/ws/${issued}`) {
      socket.destroy();
      return;
    }
    wss.handleUpgrade(req, socket, head, (ws) => wss.emit("connection", ws));
  });

  wss.on("connection", (ws) => {
    ws.on("message", (raw) => {
      const msg = JSON.parse(String(raw));
      const { url, method, body } = msg.data;
      log.api.push(`${method} ${url}`);
      const reply = (data) => ws.send(JSON.stringify({ id: msg.id, data }));
      if (method === "GET" && url === "/api/windows") return reply({ body: [{ title: "Notepad", hWnd: 3 }, { title: windowTitle, hWnd: 5 }] });
      if (method === "PATCH" && url === "/api/windows/5") return reply({ status: 200 });
      if (method === "POST" && url === "/api/upgrade/Nimbra") return reply({ status: 201 });
      if (method === "GET" && url === "/api/upgrade/Nimbra") {
        upgradePolls++;
        return reply({ body: upgradePolls === 1 ? { msg: "downloading", total: 10, downloaded: 5 } : { msg: "noupdate" } });
      }
      if (method === "POST" && url === "/api/Nimbra") {
        log.argv.push(JSON.parse(body).argv);
        reply({ status: 200 });
        ws.send(JSON.stringify({ action: "Nimbra", data: "running" }));
        ws.send(JSON.stringify({ action: "Nimbra-output", data: "scanned 1 artifact" }));
        ws.send(JSON.stringify({ action: "Nimbra", data: "exit" }));
        return;
      }
      reply({ status: 404 });
    });
  });

  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(PLUGIN_PORT, "127.0.0.1", resolve);
  });

  return {
    log,
    async close() {
      for (const c of wss.clients) c.terminate();
      wss.close();
      server.closeAllConnections?.();
      await new Promise((r) => server.close(r));
    },
  };
}
