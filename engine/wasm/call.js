// Module.callOperation(name, argsJson): the JSON text of the result, or an
// Error carrying the engine's message. Strings cross as UTF-8 in the module's
// heap (malloc, not the stack: an artifact pool can run to megabytes). A
// failure is first handed to Module.onEngineFailure when the embedder has
// installed one (its diagnostic console).
Module['callOperation'] = function (name, argsJson) {
  function toHeap(text) {
    var size = lengthBytesUTF8(text) + 1;
    var ptr = _malloc(size);
    if (!ptr) throw new Error('the engine is out of memory');
    stringToUTF8(text, ptr, size);
    return ptr;
  }
  var namePtr = toHeap(String(name));
  var argsPtr = 0;
  var outPtr = 0;
  var reply;
  try {
    argsPtr = toHeap(String(argsJson));
    outPtr = _zelo_call(namePtr, argsPtr);
    if (!outPtr) throw new Error('the engine is out of memory');
    reply = UTF8ToString(outPtr);
  } finally {
    _free(namePtr);
    if (argsPtr) _free(argsPtr);
    if (outPtr) _zelo_free(outPtr);
  }
  if (reply.charAt(0) === '=') return reply.slice(1);
  var message = reply.slice(1);
  if (typeof Module['onEngineFailure'] === 'function') Module['onEngineFailure'](message);
  throw new Error(message);
};
