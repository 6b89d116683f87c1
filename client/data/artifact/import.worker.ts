// Reads, checks and hashes an artifact file away from the page, which keeps drawing.
import { answerPrepare, type PrepareRequest } from "./importWorkerBody";

self.onmessage = (event: MessageEvent<PrepareRequest>) => {
  answerPrepare(event.data, (answer) => self.postMessage(answer));
};
